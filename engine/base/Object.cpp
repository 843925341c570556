#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>> pool;

} // namespace

void Object::release()
{
    if (--references_ == 0)
        delete this;
}

void Object::autorelease()
{
    pool.emplace_back(this);
}

void Object::drainAutoreleasePool()
{
    while (!pool.empty())
        std::exchange(pool, {}).clear(); // a destructor may add to the pool
}

} // namespace engine

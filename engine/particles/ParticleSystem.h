#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

// Emits from its origin as a property list describes. Particles stay where they are on the screen when the
// emitter moves on, unless the file says that they move with its parent. A missing or damaged file gives a
// system that emits nothing.
class ParticleSystem : public Node {
public:
    // It starts emitting at once.
    static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }
    explicit ParticleSystem(const std::string& file);
    ~ParticleSystem() override;

    // Emits no more; the particles that are out live their lives.
    void stop();
    // Removes every particle and emits from the beginning.
    void restart();
    // In place of the picture that the file names; a missing one changes nothing.
    void setPicture(const std::string& file);

    std::string contentName() const override;
    Rect localBox() const override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    void animate(float seconds) override;
    // From the space in which particles remember their birthplaces to the screen.
    Transform birthSpace() const;

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine

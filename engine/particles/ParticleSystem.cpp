/*
 * Simulates and draws the particles of one Emitter. Each frame animate() ages them, drops those
 * whose life is over and emits new ones, with all random choices made at birth. Places and looks
 * are not stepped but computed from the age whenever localBox() or draw() needs them. Birthplaces
 * are kept in the space that birthSpace() maps to the screen, and animate() has to record them in
 * that same space. Without a texture nothing is emitted, so draw() never reaches the null pointer.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Host.h"
#include "engine/particles/Emitter.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

#include <random>

namespace engine {
namespace {

// A value that changes evenly over a particle's life.
struct Ramp {
    float start = 0;
    float end = 0;

    float at(float progress) const { return start + (end - start) * progress; }
};

// Its whole life is settled at birth; only its age changes.
struct Particle {
    Vec2 birthplace; // where the emitter was: on the screen, or in its parent if it moves with that
    Vec2 offset;     // from there, along the emitter's own axes
    Vec2 velocity;
    float age = 0;
    float life = 0;
    Ramp size;
    Ramp spin;
    std::array<Ramp, 4> channels;

    // Goes from 0 up to, but not including, 1, as animate() removes particles that reach their
    // life. emit() keeps none without a positive life, so this never divides by zero.
    float progress() const { return age / life; }
    // Motion under constant acceleration: at a speed of 50 up and a gravity of 100 down, a
    // particle is back at its start after 1 second, as 50 - 100 / 2 = 0.
    Vec2 offsetNow(Vec2 gravity) const { return offset + velocity * age + gravity * (age * age / 2); }

    Rect square() const
    {
        const float side = size.at(progress());
        return {-side / 2, -side / 2, side, side};
    }

    Colour colour() const
    {
        const auto byte = [this](int index) {
            // The ends of each ramp are clamped to 0 to 1 at birth, so the result fits a byte.
            return static_cast<std::uint8_t>(std::lround(255 * channels[index].at(progress())));
        };
        return {byte(0), byte(1), byte(2), byte(3)};
    }
};

} // namespace

struct ParticleSystem::State {
    std::string file;
    Emitter emitter;
    TexturePtr texture; // null when nothing can be emitted
    std::minstd_rand random{host().random()};
    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0; // the part of a particle carried over to the next frame

    float pick(Varied varied)
    {
        return varied.value + varied.variance * std::uniform_real_distribution<float>(-1, 1)(random);
    }

    Particle newParticle(Vec2 birthplace)
    {
        Particle particle;
        particle.birthplace = birthplace;
        particle.offset = {pick({0, emitter.spread.x}), pick({0, emitter.spread.y})};
        const float direction = radians(pick(emitter.direction));
        particle.velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(emitter.speed);
        particle.life = pick(emitter.life);
        const float size = std::max(0.0F, pick(emitter.startSize));
        // The sign of the file's value decides, before any variance: a negative one keeps the
        // start size, while a random pick below zero becomes 0.
        particle.size = {size, emitter.endSize.value < 0 ? size : std::max(0.0F, pick(emitter.endSize))};
        particle.spin = {pick(emitter.startSpin), pick(emitter.endSpin)};
        const Tint tint =
            emitter.tints.empty() ? Tint{1, 1, 1} : emitter.tints[random() % emitter.tints.size()];
        // One tint serves both ends of the ramp. It has three channels, so alpha, the fourth, gets
        // a share of 1.
        for (std::size_t index = 0; index < particle.channels.size(); ++index) {
            const float share = index < tint.size() ? tint[index] : 1;
            particle.channels[index] = {std::clamp(share * pick(emitter.startColour[index]), 0.0F, 1.0F),
                                        std::clamp(share * pick(emitter.endColour[index]), 0.0F, 1.0F)};
        }
        return particle;
    }

    // Emits for one frame, carrying fractions over: a rate of 30 at 60 frames a second owes 0.5 a
    // frame and gives a particle every second frame.
    void emit(float seconds, Vec2 birthplace)
    {
        // The last frame counts only up to the end: with a duration of 1 and 0.95 elapsed, a frame
        // of 0.1 emits for 0.05.
        if (emitter.duration >= 0 && elapsed + seconds >= emitter.duration) {
            seconds = emitter.duration - elapsed;
            emitting = false;
        }
        elapsed += seconds;
        // Capped at the free room, so a full system builds up no backlog to burst out later. The
        // loop adds no more than this, so size() stays within the capacity and the subtraction
        // cannot wrap.
        owed =
            std::min(owed + emitter.rate * seconds, static_cast<float>(emitter.capacity - particles.size()));
        // A particle whose random life is not positive is dropped but still uses up its share.
        for (; owed >= 1; --owed)
            if (const Particle particle = newParticle(birthplace); particle.life > 0)
                particles.push_back(particle);
    }
};

ParticleSystem::ParticleSystem(const std::string& file) : state_(std::make_unique<State>())
{
    state_->file = file;
    if (const auto emitter = Emitter::load(file)) {
        state_->emitter = *emitter;
        state_->texture = textures().get(emitter->picture);
    }
    setAnimated(true);
    restart();
}

// Defined here because unique_ptr needs the complete State to delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stop()
{
    state_->emitting = false;
}

void ParticleSystem::restart()
{
    state_->particles.clear();
    state_->emitting = state_->texture != nullptr;
    state_->elapsed = 0;
    state_->owed = 0;
}

void ParticleSystem::setPicture(const std::string& file)
{
    // A system that has no texture stays without one, since null marks it as having nothing to
    // emit.
    if (TexturePtr texture = textures().get(file); texture && state_->texture)
        state_->texture = std::move(texture);
}

std::string ParticleSystem::contentName() const
{
    return state_->file;
}

void ParticleSystem::animate(float seconds)
{
    // Aging and removal come first, so the dead make room for new particles, and those are first
    // drawn at age 0.
    for (Particle& particle : state_->particles)
        particle.age += seconds;
    std::erase_if(state_->particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (state_->emitting)
        state_->emit(seconds, state_->emitter.movesWithParent ? position() : toWorldSpace({}));
}

Transform ParticleSystem::birthSpace() const
{
    // The identity for particles that stay on the screen, whose birthplaces are already there, and
    // for an emitter without a parent.
    return state_->emitter.movesWithParent && parent() ? parent()->toWorld() : Transform{};
}

Rect ParticleSystem::localBox() const
{
    const Transform world = toWorld();
    const Transform space = birthSpace();
    Rect box;
    // Brings each birthplace to the screen and back into this node's own space, where the offset
    // can be added directly.
    for (const Particle& particle : state_->particles) {
        const Vec2 centre =
            world.undo(space(particle.birthplace)) + particle.offsetNow(state_->emitter.gravity);
        box = box.united(Transform::placing(centre, 0, {1, 1})(particle.square()));
    }
    return box;
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toWorld)
{
    const Transform space = birthSpace();
    for (const Particle& particle : state_->particles) {
        const Vec2 birthplace = space(particle.birthplace);
        // Keeps the emitter's present rotation and scale but puts the origin at the birthplace, so
        // the offset follows the emitter's axes while the birthplace stays put.
        Transform fromBirthplace = toWorld;
        fromBirthplace.tx = birthplace.x;
        fromBirthplace.ty = birthplace.y;
        const Transform placed = Transform::placing(particle.offsetNow(state_->emitter.gravity),
                                                    particle.spin.at(particle.progress()), {1, 1});
        // Read at each draw, because setPicture() may have brought a texture of another size; the
        // whole of it is stretched over the particle's square.
        const Size size = state_->texture->size();
        canvas.drawRegion(*state_->texture, {0, 0, size.width, size.height}, particle.square(),
                          fromBirthplace * placed, particle.colour());
    }
}

} // namespace engine

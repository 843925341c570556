/*
 * Parses a skeleton's JSON into bones, slots, skins and animations. One Reader handles one
 * document, and its order matters: names of parents, bones and slots are looked up among the parts
 * already read and turned into indices. Slots, skins and timelines share one table that numbers
 * the pairings of slot and attachment name, so that a pose can switch pictures by number. Lengths
 * are scaled as they are read. Problems leave as exceptions, either AssetError or those of the
 * JSON library.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/base/Assets.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {
namespace {

using nlohmann::json;
using Property = Timeline::Property;

constexpr std::size_t kMostEntries = 4096;
constexpr double kLargestNumber = 1e6;

[[noreturn]] void unsupported(const std::string& feature)
{
    throw AssetError("it uses " + feature + ", which is not supported");
}

// Anything else would change how the figure looks, so it is refused rather than passed over.
void allowOnly(const json& object, std::initializer_list<std::string_view> keys)
{
    if (!object.is_object())
        throw AssetError(std::string("an object was expected in place of this ") + object.type_name());
    // null, [] and {} count as empty, so an unused feature written as an empty list passes.
    // Numbers, booleans and strings do not, not even an empty string.
    for (const auto& entry : object.items())
        if (std::ranges::find(keys, entry.key()) == keys.end() && !entry.value().empty())
            unsupported("'" + entry.key() + "'");
}

// The list or dictionary under `key`; empty if there is none.
const json& group(const json& object, const char* key)
{
    // A null value iterates as an empty range, so callers can loop over the result without a
    // check. Otherwise the reference points into the document and lasts as long as it does.
    static const json none;
    const auto entry = object.find(key);
    if (entry != object.end() && entry->size() > kMostEntries)
        throw AssetError(std::string("it has too many ") + key);
    return entry == object.end() ? none : *entry;
}

float number(const json& value)
{
    // Tested as a double, before narrowing to float, and negated so that NaN fails as well. A
    // value that is no number makes get() throw.
    if (!(std::abs(value.get<double>()) <= kLargestNumber))
        throw AssetError("the number " + value.dump() + " is out of range");
    return value.get<float>();
}

float number(const json& object, const char* key, float fallback)
{
    const auto entry = object.find(key);
    return entry == object.end() ? fallback : number(*entry);
}

Values readColour(const std::string& text)
{
    std::uint32_t bits = 0;
    // The length is checked first, so that reading 8 characters stays inside the text. from_chars
    // stops at the first character that is no hex digit, so "ff80zz00" ends after 4 and is
    // refused.
    if (text.size() != 8 || std::from_chars(text.data(), text.data() + 8, bits, 16).ptr != text.data() + 8)
        throw AssetError("'" + text + "' is not a colour");
    // The channels run from the top byte down to alpha: "ff800000" gives about {1, 0.502, 0, 0}.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 255U) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Curve readCurve(const json& key)
{
    // No curve, or null, means linear. An array holds two control points, and at() throws if it
    // has fewer than four numbers.
    const json& curve = group(key, "curve");
    if (curve.is_array())
        return {Curve::Shape::Bezier,
                {number(curve.at(0)), number(curve.at(1))},
                {number(curve.at(2)), number(curve.at(3))}};
    const std::string name = curve.is_null() ? "linear" : curve.get<std::string>();
    if (name != "linear" && name != "stepped")
        unsupported("the curve '" + name + "'");
    return {name == "linear" ? Curve::Shape::Linear : Curve::Shape::Stepped, {}, {}};
}

Property readProperty(const std::string& name, bool ofBone)
{
    static const std::map<std::string, Property> ofBones{
        {"rotate", Property::Rotate}, {"translate", Property::Translate}, {"scale", Property::Scale}};
    static const std::map<std::string, Property> ofSlots{{"attachment", Property::Attachment},
                                                         {"color", Property::Colour}};
    const auto& known = ofBone ? ofBones : ofSlots;
    if (!known.contains(name))
        unsupported("a '" + name + "' timeline");
    return known.at(name);
}

template <class Part>
int require(const std::vector<Part>& parts, const std::string& name, const std::string& role)
{
    const int index = indexOf(parts, name);
    if (index == kNone)
        throw AssetError("the " + role + " '" + name + "' is unknown");
    return index;
}

class Reader {
public:
    Reader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    // To be called once per Reader, as the result is moved out at the end. Bones come before
    // slots, and both before skins and animations, since require() finds just what is already in
    // data_.
    SkeletonData read(const json& document)
    {
        allowOnly(document, {"skeleton", "bones", "slots", "skins", "animations"});
        for (const json& bone : group(document, "bones"))
            data_.bones.push_back(readBone(bone));
        if (data_.bones.empty())
            throw AssetError("it has no bones");
        for (const json& slot : group(document, "slots"))
            data_.slots.push_back(readSlot(slot));
        for (const auto& skin : group(document, "skins").items())
            data_.skins[skin.key()] = readSkin(skin.value());
        for (const auto& animation : group(document, "animations").items())
            data_.animations[animation.key()] = readAnimation(animation.key(), animation.value());
        data_.pages = atlas_.pages;
        return std::move(data_);
    }

private:
    Vec2 readOffset(const json& object) const
    {
        return Vec2{number(object, "x", 0), number(object, "y", 0)} * scale_;
    }

    Placement readPlacement(const json& object) const
    {
        return {readOffset(object),
                number(object, "rotation", 0),
                {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
    }

    BoneData readBone(const json& bone) const
    {
        allowOnly(bone, {"name", "parent", "length", "color", "x", "y", "rotation", "scaleX", "scaleY"});
        // The bone being read is not in the list yet, so naming itself or a later bone as parent
        // fails as unknown. That keeps parents first, which Pose::bones() depends on.
        const int parent =
            bone.contains("parent") ? require(data_.bones, bone.at("parent"), "parent bone") : kNone;
        return {bone.at("name"), parent, readPlacement(bone)};
    }

    SlotData readSlot(const json& slot)
    {
        allowOnly(slot, {"name", "bone", "color", "attachment"});
        // size() is the index this slot gets once read() appends it. With no attachment, group()
        // gives null, which becomes kNone.
        return {slot.at("name"), require(data_.bones, slot.at("bone"), "bone"),
                readColour(slot.value("color", "ffffffff")),
                attachmentNumber(static_cast<int>(data_.slots.size()), group(slot, "attachment"))};
    }

    // Numbers count up from 0 in order of first mention: "sword" in slot 0 gets 0, "sword" in slot
    // 1 gets 1, and asking again for slot 0 gives 0. A name that no skin has gets a number too,
    // and then shows nothing.
    int attachmentNumber(int slot, const json& name)
    {
        if (name.is_null())
            return kNone;
        const int next = static_cast<int>(numbers_.size());
        return numbers_.try_emplace({slot, name.get<std::string>()}, next).first->second;
    }

    Skin readSkin(const json& slots)
    {
        Skin skin;
        for (const auto& slot : slots.items()) {
            const int index = require(data_.slots, slot.key(), "slot");
            for (const auto& entry : slot.value().items())
                skin[attachmentNumber(index, entry.key())] = readAttachment(entry.key(), entry.value());
        }
        return skin;
    }

    Attachment readAttachment(const std::string& name, const json& attachment) const
    {
        if (const std::string type = attachment.value("type", "region"); type != "region")
            unsupported("a '" + type + "' attachment");
        allowOnly(attachment,
                  {"type", "name", "path", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
        // The picture is named by the path, else the name, else the key in the skin.
        const std::string picture = attachment.value("path", attachment.value("name", name));
        const auto region = atlas_.regions.find(picture);
        if (region == atlas_.regions.end())
            throw AssetError("the picture '" + picture + "' is not in its atlas");
        // The shape is centred: 64 by 32 at a scale of 0.5 gives {-16, -8, 32, 16}. The
        // attachment's own scaleX and scaleY go into the transform instead.
        const float width = number(attachment.at("width")) * scale_;
        const float height = number(attachment.at("height")) * scale_;
        return {
            region->second, {-width / 2, -height / 2, width, height}, readPlacement(attachment).transform()};
    }

    Animation readAnimation(const std::string& name, const json& groups)
    {
        allowOnly(groups, {"bones", "slots"});
        Animation animation{name, 0, {}};
        const auto add = [&](const json& timelines, int target, bool ofBone) {
            for (const auto& entry : timelines.items()) {
                Timeline timeline{readProperty(entry.key(), ofBone), target, {}};
                for (const json& key : entry.value())
                    timeline.keys.push_back(readKey(key, timeline));
                // Pose::apply() takes front() of the keys and the duration takes back(), so there
                // has to be at least one. Equal times pass as sorted.
                if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &Key::time))
                    throw AssetError("the keys of '" + name + "' are missing or out of order");
                animation.duration = std::max(animation.duration, timeline.keys.back().time);
                animation.timelines.push_back(std::move(timeline));
            }
        };
        for (const auto& bone : group(groups, "bones").items())
            add(bone.value(), require(data_.bones, bone.key(), "bone"), true);
        for (const auto& slot : group(groups, "slots").items())
            add(slot.value(), require(data_.slots, slot.key(), "slot"), false);
        return animation;
    }

    Key readKey(const json& source, const Timeline& timeline)
    {
        Key key{number(source.at("time")), {}, readCurve(source)};
        switch (timeline.property) {
        case Property::Rotate:
            key.values = {number(source, "angle", 0)};
            break;
        case Property::Translate:
            key.values = {readOffset(source).x, readOffset(source).y};
            break;
        case Property::Scale:
            // A missing factor is 1 because Pose multiplies the setup scale by it; angles and
            // offsets are added, so they default to 0.
            key.values = {number(source, "x", 1), number(source, "y", 1)};
            break;
        case Property::Attachment:
            key.values = {static_cast<float>(attachmentNumber(timeline.target, source.at("name")))};
            // Steps whatever curve the file gives, as the value is a number kept as a float:
            // halfway between 2 and 5 would be 3.5, cut to 3, a different attachment.
            key.curve.shape = Curve::Shape::Stepped;
            break;
        case Property::Colour:
            key.values = readColour(source.at("color"));
            break;
        }
        return key;
    }

    const Atlas& atlas_;
    float scale_;
    SkeletonData data_;
    std::map<std::pair<int, std::string>, int> numbers_;
};

} // namespace

SkeletonData readSkeleton(const std::string& text, const Atlas& atlas, float scale)
{
    return Reader(atlas, scale).read(json::parse(text));
}

} // namespace engine

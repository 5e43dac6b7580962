/*
 * Registers the `particles` layout tag, which fills a `ParticleStyle` from an element's attributes
 * and hands it to a new `ParticleEmitter`. Three readers share the work, for the look, the
 * emission and the flight, and each writes to fields of its own, so their order does not affect
 * the style.
 */
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Log.h"
#include "engine/draw/Pictures.h"
#include "engine/layout/LayoutElement.h"

namespace {

void ReadRange(LayoutElement& element, std::string_view name, ParticleStyle::Range& range) {
    // The two numbers are read as one vector, x for the low end and y for the high; the default
    // range stays unless the read succeeds.
    if (Vec2 ends; element.Read(name, ends)) range = {ends.x, ends.y};
}

void ReadLook(LayoutElement& element, ParticleStyle& style) {
    const auto names = element.Get<std::string>("sprite", "");
    for (const std::string_view name : SplitWords(names)) {
        if (const PicturePtr picture = Pictures::Find(name)) {
            // A name given twice is listed twice, which makes the emitter pick it more often.
            style.pictures.push_back(picture);
        } else {
            element.Error(fmt::format("unknown sprite \"{}\"", name));
        }
    }
    // The default white is cleared only when there is a word to replace it, so the list does not
    // end up empty.
    if (const SourceAttribute* colors = element.Take("color"); colors && !SplitWords(colors->value).empty()) {
        style.colors.clear();
        for (const std::string_view word : SplitWords(colors->value)) {
            // The entry is added before its word is parsed, so a refused word still takes a place
            // in the list.
            if (!LayoutValue::Parse(word, style.colors.emplace_back())) LayoutElement::Refuse(*colors);
        }
    }
    element.Read("end-tint", style.endTint);
    if (element.Get("additive", false)) style.material = Material::Additive;
    ReadRange(element, "start-size", style.startSize);
    element.Read("end-scale", style.endScale);
    element.Read("fade-in", style.fadeIn);
    element.Read("fade-out", style.fadeOut);
}

void ReadEmission(LayoutElement& element, ParticleStyle& style) {
    element.Read("delay", style.delay);
    element.Read("duration", style.duration);
    element.Read("loop", style.loops);
    element.Read("prewarm", style.prewarms);
    element.Read("burst", style.burst);
    element.Read("rate", style.rate);
    element.Read("area", style.area);
    // Columns and rows: "6 4" makes 24 pieces. Any value but zero takes the place of the `burst`
    // count.
    element.Read("shatter", style.shards);
    ReadRange(element, "life", style.life);
}

void ReadFlight(LayoutElement& element, ParticleStyle& style) {
    ReadRange(element, "speed", style.speed);
    ReadRange(element, "direction", style.direction);
    ReadRange(element, "angle", style.angle);
    ReadRange(element, "spin", style.spin);
    element.Read("point-ahead", style.pointsAhead);
    element.Read("gravity", style.gravity);
    element.Read("drag", style.drag);
}

ParticleStyle ReadStyle(LayoutElement& element) {
    ParticleStyle style;
    ReadLook(element, style);
    ReadEmission(element, style);
    ReadFlight(element, style);
    return style;
}

const LayoutTag kParticlesTag("particles", [](LayoutElement& element) {
    const auto emitter = element.Add<ParticleEmitter>();
    emitter->SetStyle(ReadStyle(element));
    // Particles start by themselves unless told not to, whereas an `animator` needs a clip for
    // that.
    emitter->SetAutoPlay(element.Get("autoplay", true));
    emitter->SetRealTime(element.Get("real-time", false));
    emitter->SetDestroyOnFinish(element.Get("remove", false));
    emitter->SetOnFinish(element.Action("finish"));
    emitter->SetDepth(element.Get("depth", 0));
});

}  // namespace

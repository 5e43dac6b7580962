#include "tests/driver/Fills.h"

#include <cmath>
#include <vector>

#include "engine/animation/SpriteAnimator.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

// Across the track only its middle is read, so that round ends and the strokes of a text over it count for little.
constexpr float kFirstRow = 0.3f;
constexpr float kLastRow = 0.7f;
// What is drawn over a bar hides it only when this opaque; a fill shows through a dimmer.
constexpr float kOpaque = 0.8f;

/// A rectangle seen along the fill: `from` and `to` along it, `side` and `otherSide` across.
struct Span {
    float from;
    float to;
    float side;
    float otherSide;

    static Span Of(const Rect& rect, bool vertical) {
        return vertical ? Span{rect.min.y, rect.max.y, rect.min.x, rect.max.x}
                        : Span{rect.min.x, rect.max.x, rect.min.y, rect.max.y};
    }
    float Length() const { return to - from; }
};

bool IsUpright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// Whether something that takes up room is drawn over `track`.
bool Covers(const DrawOrder::Entry& entry, const Rect& track) {
    const auto* widget = dynamic_cast<const Widget*>(entry.item);
    const auto* sprite = dynamic_cast<const Sprite*>(widget);
    if (!sprite && !dynamic_cast<const SpriteAnimator*>(widget)) return false;
    if (sprite && (!sprite->GetPicture() || sprite->FillAmount() <= 0)) return false;
    if (widget->Alpha() * entry.placement.tint.a < kOpaque) return false;
    const Rect drawn = entry.placement.toScreen.Apply(widget->Bounds()).Intersection(entry.placement.clip);
    return !drawn.IsEmpty() && !drawn.Intersection(track).IsEmpty();
}

/// Which pixels along the track differ between two pictures of the screen, in any of the rows read.
class Differences {
public:
    Differences(const Rect& track, bool vertical, const Image& picture)
        : m_bVertical(vertical), m_fScale(static_cast<float>(picture.width) / Screen::Size().x) {
        const Rect screen = Screen::Bounds();
        // Pixels run right and down from the screen's top left corner.
        const Rect pixels{{(track.min.x - screen.min.x) * m_fScale, (screen.max.y - track.max.y) * m_fScale},
                          {(track.max.x - screen.min.x) * m_fScale, (screen.max.y - track.min.y) * m_fScale}};
        const Span span = Span::Of(pixels, vertical);
        m_nFirst = ToInt32(std::floor(span.from));
        m_nCount = std::max(0, ToInt32(std::ceil(span.to)) - m_nFirst);
        const float across = span.otherSide - span.side;
        m_nFirstRow = ToInt32(std::floor(span.side + across * kFirstRow));
        m_nLastRow = ToInt32(std::ceil(span.side + across * kLastRow));
    }

    std::vector<bool> Between(const Image& one, const Image& other) const {
        std::vector<bool> differs(m_nCount);
        for (int row = m_nFirstRow; row <= m_nLastRow; ++row) {
            for (int i = 0; i < m_nCount; ++i) {
                const int along = m_nFirst + i;
                // Screen y runs up, and pixel rows down: a vertical fill grows towards the lower index.
                const int x = m_bVertical ? row : along;
                const int y = m_bVertical ? along : row;
                if (x < 0 || y < 0 || x >= one.width || y >= one.height) continue;
                if (one.At(x, y) != other.At(x, y)) differs[i] = true;
            }
        }
        return differs;
    }

    float Scale() const { return m_fScale; }

private:
    bool m_bVertical;
    float m_fScale;
    int m_nFirst = 0;
    int m_nCount = 0;
    int m_nFirstRow = 0;
    int m_nLastRow = 0;
};

/// The share of the seen track that the seen fill reaches, counting from the end at which it starts.
std::optional<Fills::Reading> ReadPixels(const std::vector<bool>& track, const std::vector<bool>& fill, bool forward,
                                         float scale) {
    const auto first = std::ranges::find(track, true);
    if (first == track.end()) return std::nullopt;
    const int start = static_cast<int>(first - track.begin());
    const int end = static_cast<int>(track.rend() - std::ranges::find(track.rbegin(), track.rend(), true));
    int reach = forward ? start : end;
    for (int i = 0; i < Count(fill); ++i) {
        if (fill[i]) reach = forward ? std::max(reach, i + 1) : std::min(reach, i);
    }
    const float length = static_cast<float>(end - start);
    const float share = forward ? (reach - start) / length : (end - reach) / length;
    return Fills::Reading{std::clamp(share, 0.0f, 1.0f), length / scale};
}

/// A fill on the screen, and the track along which it grows.
struct Track {
    size_t index;
    Sprite* fill;
    Rect rect;
    bool vertical;
    /// It grows to the right, or upwards.
    bool forward;
};

/// Draws the screen as it stands, without the fills and with them full, and reads each where it can be seen.
void ReadTogether(const std::vector<Track>& tracks, const DrawOrder& order, const std::function<Image()>& capture,
                  std::vector<std::optional<Fills::Reading>>& readings) {
    const auto overTrack = [&](const Rect& rect) {
        return std::ranges::any_of(tracks,
                                   [&](const Track& track) { return !rect.Intersection(track.rect).IsEmpty(); });
    };
    // Texts over a bar are read through, so they are left out of the pictures.
    std::vector<std::pair<Label*, float>> texts;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        auto* label = dynamic_cast<Label*>(entry.item);
        if (!label || !overTrack(entry.placement.toScreen.Apply(label->Bounds()))) continue;
        texts.emplace_back(label, label->Alpha());
        label->SetAlpha(0);
    }
    std::vector<std::pair<float, float>> looks;
    for (const Track& track : tracks) looks.emplace_back(track.fill->Alpha(), track.fill->FillAmount());

    const Image shown = capture();
    for (const Track& track : tracks) track.fill->SetAlpha(0);
    const Image without = capture();
    for (const Track& track : tracks) track.fill->SetFillAmount(1);
    for (size_t i = 0; i < tracks.size(); ++i) tracks[i].fill->SetAlpha(looks[i].first);
    const Image full = capture();
    for (size_t i = 0; i < tracks.size(); ++i) tracks[i].fill->SetFillAmount(looks[i].second);
    for (const auto& [label, alpha] : texts) label->SetAlpha(alpha);

    for (const Track& track : tracks) {
        const Differences differences(track.rect, track.vertical, shown);
        // Pixel rows run down the screen, against the layout's y.
        const bool forwardInPixels = track.vertical ? !track.forward : track.forward;
        readings[track.index] = ReadPixels(differences.Between(full, without), differences.Between(shown, without),
                                           forwardInPixels, differences.Scale());
    }
}

}  // namespace

std::vector<std::optional<Fills::Reading>> Fills::Read(const std::vector<Sprite*>& fills,
                                                       const std::function<Image()>& capture) {
    std::vector<std::optional<Reading>> readings(fills.size());
    const DrawOrder order;
    const auto& entries = order.Entries();
    std::vector<Track> covered;
    for (size_t i = 0; i < fills.size(); ++i) {
        Sprite& fill = *fills[i];
        if (fill.GetFill() == Sprite::Fill::Radial || !fill.GetPicture() || fill.Alpha() <= 0) continue;
        const auto own = std::ranges::find(entries, &fill, &DrawOrder::Entry::item);
        if (own == entries.end() || !IsUpright(own->placement.toScreen) || own->placement.tint.a <= 0) continue;

        const Rect track = own->placement.toScreen.Apply(fill.DrawnBounds());
        if (track.IsEmpty() || own->placement.clip.Intersection(track) != track) continue;
        const bool vertical = fill.GetFill() == Sprite::Fill::Vertical;
        const Span whole = Span::Of(track, vertical);
        const Span filled = Span::Of(own->placement.toScreen.Apply(fill.FilledBounds()), vertical);
        // A fill touches the end it grows from; one that is empty or full may be read from either.
        const bool forward = std::abs(filled.from - whole.from) <= std::abs(whole.to - filled.to);

        if (std::any_of(own + 1, entries.end(), [&](const auto& entry) { return Covers(entry, track); })) {
            covered.push_back({i, &fill, track, vertical, forward});
        } else {
            readings[i] = Reading{filled.Length() / whole.Length(), whole.Length()};
        }
    }

    // Fills whose tracks overlap are read apart, since each would show in the other's pictures.
    while (!covered.empty()) {
        std::vector<Track> together;
        std::vector<Track> later;
        for (const Track& track : covered) {
            const bool overlaps = std::ranges::any_of(
                together, [&](const Track& other) { return !other.rect.Intersection(track.rect).IsEmpty(); });
            (overlaps ? later : together).push_back(track);
        }
        ReadTogether(together, order, capture, readings);
        covered = std::move(later);
    }
    return readings;
}

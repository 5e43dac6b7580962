/*
 * Fills a page cell by cell, from left to right and top to bottom, and writes it out as a picture.
 * A page begins with its first cell and is saved when another cell no longer fits, or at the end.
 * A node handed out for a cell therefore has to be filled before the next cell is asked for.
 */
#include "tools/sheets/ContactSheet.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr float kCaptionHeight = 9;
constexpr float kCaptionFontSize = 5.5f;
constexpr float kMargin = 2;
// Neither dark nor light, so that both ink and white show.
constexpr Color kPaper = Color::FromRgb(0xC9BD9A);
constexpr Color kInk = Color::FromRgb(0x3A2230);

void AddCaption(Node& cell, const std::string& text, Vec2 cellSize) {
    Label& label = cell.AddChild().AddComponent<Label>();
    // The cell's origin is its centre, so this is the middle of the strip along its lower edge:
    // for a height of 61, (9 - 61) / 2 = -26.
    label.GetNode().SetY((kCaptionHeight - cellSize.y) / 2);
    label.SetMarkup(false);
    label.SetFontSize(kCaptionFontSize);
    label.SetColor(kInk);
    label.SetText(text);
    // Text and font size must be set before the width is read. Captions only shrink, and the floor
    // of 1 keeps an empty one from dividing by zero.
    label.GetNode().SetScale(std::min(1.0f, (cellSize.x - kMargin) / std::max(label.Width(), 1.0f)));
}

}  // namespace

ContactSheet::ContactSheet(Application& application, std::string stem, int columns, int rows)
    : m_hApplication(application), m_strStem(std::move(stem)), m_nColumns(columns), m_nRows(rows) {}

Node& ContactSheet::AddCell(const std::string& caption, const Rect& bounds, float maxScale) {
    // Saving waits until now because the caller fills the last cell only after receiving it.
    if (m_nCells == m_nColumns * m_nRows) SavePage();
    if (m_nCells == 0) BeginPage();

    const Vec2 cellSize(Screen::Size().x / m_nColumns, Screen::Size().y / m_nRows);
    // Rows count down from the top: with 6 columns and 10 rows, cell 7 lands at (1.5, 8.5).
    const Vec2 place(m_nCells % m_nColumns + 0.5f, m_nRows - m_nCells / m_nColumns - 0.5f);
    Node& cell = m_hPage->AddChild(caption);
    cell.SetPosition(Screen::Bounds().min + place * cellSize);
    AddCaption(cell, caption, cellSize);
    ++m_nCells;

    const Vec2 room = cellSize - Vec2(kMargin, kMargin + kCaptionHeight);
    const float scale = std::min({maxScale, room.x / bounds.Size().x, room.y / bounds.Size().y});
    Node& content = cell.AddChild();
    content.SetScale(scale);
    // The centre is multiplied by the scale because the position is in the cell's units, while the
    // bounds are in the content's own.
    content.SetPosition(Vec2(0, kCaptionHeight / 2) - bounds.Center() * scale);
    return content;
}

int ContactSheet::Finish() {
    if (m_nCells > 0) SavePage();
    return m_nPages;
}

void ContactSheet::BeginPage() {
    m_hPage = Scene::Instance().Root().AddChild("Page");
    Sprite& paper = m_hPage->AddComponent<Sprite>("White");
    paper.SetSize(Screen::Size() * 2);
    paper.SetColor(kPaper);
}

void ContactSheet::SavePage() {
    const std::string path = fmt::format("{}-{:02}.png", m_strStem, ++m_nPages);
    if (!m_hApplication.SaveScreenshot(path)) throw std::runtime_error("cannot write " + path);
    m_hPage->Destroy();
    m_hApplication.Step(0);
    m_nCells = 0;
}

#pragma once

#include <string>

#include "engine/scene/Node.h"

class Application;

/// Lays captioned cells out in a grid, and saves each full page as a numbered picture.
class ContactSheet {
public:
    /// Pages are saved as `stem`-01.png and so on.
    ContactSheet(Application& application, std::string stem, int columns, int rows);

    /// A node in the next cell, placed and scaled so that `bounds` of it fit, though never enlarged beyond `maxScale`.
    Node& AddCell(const std::string& caption, const Rect& bounds, float maxScale);
    /// Saves the last page, and returns how many there are. Throws when a page cannot be written.
    int Finish();

private:
    void BeginPage();
    void SavePage();

    Application& m_hApplication;
    std::string m_strStem;
    int m_nColumns;
    int m_nRows;
    Ref<Node> m_hPage;
    int m_nCells = 0;
    int m_nPages = 0;
};

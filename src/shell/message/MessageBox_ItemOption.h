#pragma once

#include <string>

/// What the message box's item button costs and says.
struct MessageBox_ItemOption {
    int m_nItemCode = 0;
    int m_nItemCount = 0;
    /// A finished text, or "#" and a string id.
    std::string m_strButtonText;
};

#pragma once

#include <functional>

/// The buttons and check box of the message box.
enum class eMessageBoxType {
    NONE,
    OK,
    CLOSE,
    OKCANCEL,
    OKCANCEL_CHK_CONFIRM,
    OKCANCEL_CHK_ASK,
    OKCANCEL_CHK_OPTION,
    OKCANCEL_CHK_CONFIRM_TIMEOUT,
    OK_USE_ITEM,
    OKACTION,
};

/// How the message box, or any other popup, was answered.
enum class eMessageBoxResultType { OK, CLOSE, CANCEL, OK_DONTASK, OK_OPTION, OK_ACTION, OK_TIMER };

using OnResultMessageBox = std::function<void(eMessageBoxResultType)>;

/// A result callback that acts on a plain OK and ignores every other answer.
inline OnResultMessageBox IfOK(std::function<void()> action) {
    return [action = std::move(action)](eMessageBoxResultType result) {
        if (result == eMessageBoxResultType::OK) action();
    };
}

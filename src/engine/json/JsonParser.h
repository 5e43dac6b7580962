#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Json {

/// Receives the values of a JSON text in order.
class Listener {
public:
    virtual void OnNull() = 0;
    virtual void OnBool(bool value) = 0;
    virtual void OnInteger(int64_t value) = 0;
    virtual void OnReal(double value) = 0;
    virtual void OnString(const std::string& value) = 0;
    virtual void OnKey(const std::string& key) = 0;
    virtual void OnObject() = 0;
    virtual void OnArray() = 0;
    /// The innermost open object or array is complete.
    virtual void OnEnd() = 0;

protected:
    ~Listener() = default;
};

/// Throws JsonError, whose message says where the text is wrong but never quotes it: it may hold secrets.
void Parse(std::string_view text, Listener& listener);

/// `text` as a JSON string, with bytes that are not UTF-8 replaced by U+FFFD.
std::string Quote(std::string_view text);

}  // namespace Json

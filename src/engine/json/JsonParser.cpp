#include "engine/json/JsonParser.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/JsonError.h"

namespace Json {
namespace {

/// Far beyond any real document; it keeps hostile text from exhausting the stack of whoever walks the result.
constexpr int kMaxDepth = 64;

/// Passes the library's events on to a Listener.
class SaxAdapter {
public:
    explicit SaxAdapter(Listener& listener) : m_Listener(listener) {}

    bool null() { return Forward(&Listener::OnNull); }
    bool boolean(bool value) { return Forward(&Listener::OnBool, value); }
    bool number_integer(int64_t value) { return Forward(&Listener::OnInteger, value); }
    bool number_float(double value, const std::string&) { return Forward(&Listener::OnReal, value); }
    bool string(const std::string& value) { return Forward(&Listener::OnString, value); }
    bool key(const std::string& key) { return Forward(&Listener::OnKey, key); }
    bool start_object(size_t) { return Enter(&Listener::OnObject); }
    bool start_array(size_t) { return Enter(&Listener::OnArray); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    bool binary(const nlohmann::json::binary_t&) { return false; }

    bool number_unsigned(uint64_t value) {
        if (value > std::numeric_limits<int64_t>::max()) return number_float(static_cast<double>(value), {});
        return number_integer(static_cast<int64_t>(value));
    }

    bool parse_error(size_t, const std::string&, const std::exception& error) {
        std::string_view message = error.what();
        message.remove_prefix(message.find(' ') + 1);  // the library's own error number
        throw JsonError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    template <class Event, class... Values>
    bool Forward(Event event, const Values&... values) {
        (m_Listener.*event)(values...);
        return true;
    }

    bool Enter(void (Listener::*event)()) {
        if (++m_nDepth > kMaxDepth) throw JsonError("nested too deeply");
        return Forward(event);
    }

    bool Leave() {
        --m_nDepth;
        return Forward(&Listener::OnEnd);
    }

    Listener& m_Listener;
    int m_nDepth = 0;
};

}  // namespace

void Parse(std::string_view text, Listener& listener) {
    SaxAdapter adapter(listener);
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &adapter);
}

std::string Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Json

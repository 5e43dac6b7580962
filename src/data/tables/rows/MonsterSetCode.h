#pragma once

#include <cstdint>

#include "engine/json/JsonMembers.h"

/// One monster of a set; this is by far the longest table, so it has one-letter keys and plain numbers.
struct MonsterSetCode {
    int64_t c = 0;
    int o = 0;
    int64_t l = 0;
    int s = 10;
    int t = 1;
    JSON_MEMBERS(c, o, l, s, t);

    int64_t ms_code() const { return c; }
    int hr_code() const { return o; }
    int64_t hr_level() const { return l; }
    int hr_scale() const { return s; }
    int hr_costume() const { return t; }

    void set_ms_code(int64_t code) { c = code; }
    void set_hr_code(int code) { o = code; }
    void set_hr_level(int64_t level) { l = level; }
    void set_hr_scale(int scale) { s = scale; }
    void set_hr_costume(int costume) { t = costume; }
};

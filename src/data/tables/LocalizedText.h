#pragma once

#include <string_view>

#include "data/enums/LanguageType.h"
#include "engine/json/JsonMembers.h"

/// One text in each of the fourteen languages that have their own.
struct LocalizedText {
    Text ko, en, jp, zh_cn, zh_hk, fr, de, th, ru, sp, it, id, pt, tr;

    /// A language without a text of its own reads English; an empty text stays empty.
    const Text& In(LanguageType language) const;

    /// The text in the player's language.
    const Text& operator()() const;
    void Set(const Text& text);

    LocalizedText WithSuffix(std::string_view suffix) const;
};

/// Declares a LocalizedText of a row, which the table holds in the columns `name`_ko, `name`_en and so on.
#define LOCALIZED_COLUMNS(name)                                                                                     \
    LocalizedText name;                                                                                             \
    template <class Visitor>                                                                                        \
    void VisitJsonGroup(Visitor& visitor, JSON_NEXT_GROUP) {                                                        \
        visitor.Add(#name "_ko, " #name "_en, " #name "_jp, " #name "_zh_cn, " #name "_zh_hk, " #name "_fr, " #name \
                          "_de, " #name "_th, " #name "_ru, " #name "_sp, " #name "_it, " #name "_id, " #name       \
                          "_pt, " #name "_tr",                                                                      \
                    name.ko, name.en, name.jp, name.zh_cn, name.zh_hk, name.fr, name.de, name.th, name.ru, name.sp, \
                    name.it, name.id, name.pt, name.tr);                                                            \
    }                                                                                                               \
    static JSON_NEXT_GROUP LastJsonGroup(JSON_NEXT_GROUP)

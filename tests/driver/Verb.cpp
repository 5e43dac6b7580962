/*
 * Keeps one table from each verb's name to its object, which the constructor fills and the lookup
 * reads, throwing for a name that is not there.
 */
#include "tests/driver/Verb.h"

#include <map>

#include "tests/driver/Step.h"

namespace {

// The table is made on first use, so verbs defined as constants in other files can register in any
// order of initialization.
std::map<std::string, const Verb*>& Verbs() {
    static std::map<std::string, const Verb*> verbs;
    return verbs;
}

}  // namespace

Verb::Verb(const std::string& name, Body body, When when) : body(std::move(body)), when(when) {
    Verbs()[name] = this;
}

const Verb& Verb::Named(const std::string& name) {
    const auto found = Verbs().find(name);
    if (found == Verbs().end()) throw JourneyFailure("unknown verb '" + name + "'");
    return *found->second;
}

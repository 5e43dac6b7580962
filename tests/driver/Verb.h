#pragma once

#include <functional>
#include <string>

class Journey;
class Step;

/// A word that a journey's line can start with; define one as a constant in the file that implements it.
struct Verb {
    enum class When { AfterStart, BeforeStart };
    using Body = std::function<void(Journey&, Step&)>;

    Verb(const std::string& name, Body body, When when = When::AfterStart);

    /// Fails the journey for an unknown name.
    static const Verb& Named(const std::string& name);

    Body body;
    When when;
};

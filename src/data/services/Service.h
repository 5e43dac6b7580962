#pragma once

/// The base of an interface through which the data layer reaches a layer above it. The interface's own methods do
/// nothing, and stand in until an implementation has called Install(); an implementation uninstalls itself when it
/// dies.
template <class Interface>
class Service {
public:
    virtual ~Service() {
        if (s_hInstalled == this) s_hInstalled = nullptr;
    }

    static Interface& Get() {
        static Interface harmless;
        return s_hInstalled ? static_cast<Interface&>(*s_hInstalled) : harmless;
    }

    void Install() { s_hInstalled = this; }

private:
    // Only the interface itself derives from its own base.
    friend Interface;
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static inline Service* s_hInstalled = nullptr;
};

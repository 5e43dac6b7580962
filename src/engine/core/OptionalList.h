#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

/// A list that a reply may leave out. An absent list reads as empty; assigning or adding to it makes it present.
template <typename T>
class OptionalList : public std::vector<T> {
public:
    OptionalList() = default;
    OptionalList(std::nullptr_t) {}
    OptionalList(std::vector<T> items) : std::vector<T>(std::move(items)), m_bPresent(true) {}
    OptionalList(std::initializer_list<T> items) : std::vector<T>(items), m_bPresent(true) {}

    bool IsNull() const { return !m_bPresent && this->empty(); }
    void MakePresent() { m_bPresent = true; }

    /// Checked, since the length of such a list is the sender's choice.
    T& operator[](std::size_t index) { return this->at(index); }
    const T& operator[](std::size_t index) const { return this->at(index); }

private:
    bool m_bPresent = false;
};

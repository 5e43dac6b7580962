#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/driver/Sighting.h"
#include "tests/driver/Step.h"

/// What a step aims at: an action, id, class, text or point, perhaps narrowed by "#n", "in" or "near".
class Target {
public:
    /// Takes its words from the step.
    explicit Target(Step& step);
    /// From words as a journey would write them.
    static Target Of(const std::string& words);

    /// Whatever matches now, in reading order.
    std::vector<Sighting> Find() const;

    std::string Describe() const;

private:
    bool Matches(const Node& node) const;
    void Collect(Node& node, std::vector<Sighting>& found) const;
    void KeepRelated(std::vector<Sighting>& found) const;

    Step::Word m_hWord;
    int m_nOrdinal = 0;
    bool m_bNear = false;
    std::unique_ptr<Target> m_hOther;
};

#pragma once

#include "data/services/Service.h"
#include "engine/core/Text.h"

/// What the lower layers tell the crash reporter.
class CrashServices : public Service<CrashServices> {
public:
    virtual void ErrorReporting(const Text& /*report*/) {}
    /// Leaves a trace mark, such as "LS3", that goes out with the next report.
    virtual void SetLastLog(const Text& /*mark*/) {}
};

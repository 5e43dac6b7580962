#pragma once

#include <optional>
#include <string>

#include "data/services/CrashServices.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// Sends the first few faults of a run to the game server, each with the last thing that the game had logged.
class CrashReport : public Component, public CrashServices {
public:
    enum class LogType { Log, Assert, Exception };

    static CrashReport& Instance();

    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
    void ErrorReporting(const Text& strReport) override;
    void SetLastLog(const Text& mark) override { m_strLastLog = mark.Str(); }

    /// The last report, and then how sending it went.
    static inline std::string m_strReporting;
    static inline int m_nReportingCount = 0;
    /// The last trace mark or log line.
    static inline std::string m_strLastLog;

private:
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override { m_hLogHook.reset(); }

    void Init();
    static void OnCompleteErrorReporting(const std::string& strJSON);

    std::optional<Log::Listener> m_hLogHook;
};

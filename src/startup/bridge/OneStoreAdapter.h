#pragma once

#include <string>
#include <vector>

/// OneStore's purchase service. It answers through `ExternalInterface::PaymentResponse` and its neighbours.
class OneStoreAdapter {
public:
    struct Payment {
        std::string m_strAppID;
        std::string m_strProductID;
        std::string m_strProductName;
        std::string m_strTransactionID;
        std::string m_strPayload;
    };

    /// Anything but a payment.
    struct Command {
        std::string m_strMethod;
        /// The change that "requestChangeProductProperties" is to make.
        std::string m_strAction;
        std::string m_strAppID;
        std::vector<std::string> m_hProductIDs;
        bool m_bInBackground = false;
    };

    virtual ~OneStoreAdapter() = default;

    virtual void RequestPayment(const Payment& payment) = 0;
    virtual void Request(const Command& command) = 0;
    virtual void Exit() = 0;
};

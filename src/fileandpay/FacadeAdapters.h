/*
 * Defines the facade's slots, each owning one adapter, and the log channel for errors; the adapter
 * headers are needed because unique_ptr must see a complete type where it deletes.
 */
#pragma once

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

#include <velquin/base/Log.h>

constexpr Util::LogChannel kFacadeLog{"fileandpaycomfacade", Util::LogLevel::Error, Util::LogEvent::General};

/// The facade's adapters, each null until its first use. Copies of the facade share them.
struct FileAndPayComFacade::Adapters {
    // The adapters for payment rules 5 and 6 are cast from this one's object.
    std::unique_ptr<IRulesInfoAdapter> rulesInfo;
    std::unique_ptr<IPaymentRulesInfo2Adapter> paymentRulesInfo2;
    std::unique_ptr<IPaymentRulesInfo3Adapter> paymentRulesInfo3;
    std::unique_ptr<IPaymentRulesInfo5Adapter> paymentRulesInfo5;
    std::unique_ptr<IPaymentRulesInfo6Adapter> paymentRulesInfo6;
    std::unique_ptr<IFormRulesInfoAdapter> formRulesInfo;
    std::unique_ptr<IFormRulesInfo2Adapter> formRulesInfo2;
    std::unique_ptr<IComplianceRulesInfoAdapter> complianceRulesInfo;
};

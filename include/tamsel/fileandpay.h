#pragma once

// The bridge to the file-and-pay component's tax rules. Its gateway for electronic filing and payment, which
// rests on this bridge, has a header of its own: <tamsel/fileandpay/gateway.h>.

#include <tamsel/fileandpay/AgencyAdapters.h>
#include <tamsel/fileandpay/ComplianceAdapters.h>
#include <tamsel/fileandpay/ComplianceDataHelper.h>
#include <tamsel/fileandpay/EnrollmentAdapters.h>
#include <tamsel/fileandpay/FileAndPayComAdapter.h>
#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayRulesDataSync.h>
#include <tamsel/fileandpay/FileAndPayVersionManager.h>
#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/PaymentAdapters.h>
#include <tamsel/fileandpay/PaymentPeriodAdapters.h>
#include <tamsel/fileandpay/PaymentTemplateBuilder.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

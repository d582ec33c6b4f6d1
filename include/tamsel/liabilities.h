#pragma once

// Liability scheduling: deposit periods and due dates, what is owed, and the ways to pay it.

#include <tamsel/liabilities/AskForBankAccountUI.h>
#include <tamsel/liabilities/EFPStatusStringMap.h>
#include <tamsel/liabilities/EFileAndPayTogetherController.h>
#include <tamsel/liabilities/FilingsAndPaymentsModel.h>
#include <tamsel/liabilities/LiabDetailsUI.h>
#include <tamsel/liabilities/LiabilityDatesEngine.h>
#include <tamsel/liabilities/PaymentSchedule.h>
#include <tamsel/liabilities/PaymentScheduleFactory.h>
#include <tamsel/liabilities/PaymentScheduleType.h>
#include <tamsel/liabilities/PreviewLiabilityDataSource.h>
#include <tamsel/liabilities/UpcomingPayment.h>

#pragma once

#include <tamsel/export.h>

#include <velquin/forms/VelCommand.h>

/// The factory of the "velw:pay_svc_dashboard_" commands. The host looks this function up by its name, and
/// keeps the answer for the life of the process.
extern "C" TAMSEL_API Factories::IVelCommandFactory* GetVelCommandFactory();

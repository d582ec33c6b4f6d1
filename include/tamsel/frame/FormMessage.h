#pragma once

#include <velquin/forms/FormEvent.h>

/// The arguments of a sub-form's procedure, to hand on in one piece.
struct FormMessage {
    FormMgrTag* form;
    FormEvent event;
    FormObjTag* object = nullptr;
    FormObjId id = 0;
    FormParam first = 0;
    FormParam second = 0;
};

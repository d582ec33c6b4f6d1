#pragma once

#include <velquin/company/DQEWrapper.h>

#include <string>

namespace DQE {

/// What a DQEWrapper has been told.
struct Query {
    struct Selection {
        FieldId field;
        Aggregation aggregation;
    };
    struct Comparison {
        FieldId field;
        SelectOp op;
        Operand value;
    };
    struct Junction {
        Statement left;
        JoinOp op;
        Statement right;
    };
    struct Sorting {
        FieldId field;
        SortDir direction;
    };

    std::vector<Table> tables;
    std::vector<Selection> selections;
    std::vector<std::variant<Comparison, Junction>> statements;
    std::vector<Sorting> sortings;
};

/// No value is ever part of the text.
struct CompiledQuery {
    std::string text;
    std::vector<Operand> parameters;
};

/// Throws std::runtime_error for a query that makes no sense.
CompiledQuery Compile(const Query& query);

}  // namespace DQE

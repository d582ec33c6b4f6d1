#include "company/query/Query.h"

#include "company/query/Catalog.h"

#include <boost/algorithm/string/join.hpp>

#include <charconv>
#include <stdexcept>

namespace DQE {
namespace {

using Texts = std::vector<std::string>;

const char* SqlOf(SelectOp op) {
    switch (op) {
        case SelectOp::In: return " IN ";
        case SelectOp::Equal: return " = ";
        case SelectOp::NotEqual: return " <> ";
        case SelectOp::AtLeast: return " >= ";
        case SelectOp::AtMost: return " <= ";
        case SelectOp::EqualIgnoringCase: return " COLLATE NOCASE = ";
    }
    throw std::runtime_error("The query has an unknown operator");
}

std::vector<std::int64_t> ParseList(const Operand& value) {
    const auto* text = std::get_if<Util::TString>(&value);
    if (!text) throw std::runtime_error("The query's list is not a text");

    constexpr std::string_view kPunctuation = "(), ";
    const std::string_view list = text->View();
    std::vector<std::int64_t> numbers;
    for (std::size_t at = 0; (at = list.find_first_not_of(kPunctuation, at)) != std::string_view::npos;) {
        const auto [end, error] =
            std::from_chars(&list[at], list.data() + list.size(), numbers.emplace_back());
        if (error != std::errc()) throw std::runtime_error("The query's list holds more than numbers");
        at = end - list.data();
    }
    return numbers;
}

class Compiler {
public:
    explicit Compiler(const Query& query) : m_query(query), m_catalog(query.tables) {}

    CompiledQuery Run() {
        using boost::algorithm::join;
        std::string text = "SELECT " + join(Selections(), ", ") + " FROM " + m_catalog.Sources();
        if (const Texts conditions = Conditions(); !conditions.empty())
            text += " WHERE " + join(conditions, " AND ");
        return {text + " ORDER BY " + join(Sortings(), ", "), std::move(m_parameters)};
    }

private:
    Texts Selections() const {
        Texts selections;
        for (const auto& [field, aggregation] : m_query.selections) {
            const std::string column = m_catalog.Column(field);
            selections.push_back(aggregation == Aggregation::Sum ? "SUM(" + column + ")" : column);
        }
        return selections;
    }

    Texts Sortings() const {
        Texts sortings;
        for (const auto& [field, direction] : m_query.sortings)
            sortings.push_back(m_catalog.Column(field) + (direction == SortDir::Descending ? " DESC" : ""));
        sortings.push_back(m_catalog.StoredOrder());
        return sortings;
    }

    Texts Conditions() {
        std::vector<bool> isOperand(m_query.statements.size());
        for (std::size_t index = 0; index < isOperand.size(); ++index) {
            const auto* junction = std::get_if<Query::Junction>(&m_query.statements[index]);
            if (!junction) continue;
            for (const Statement operand : {junction->left, junction->right}) {
                if (operand >= Statement(index))
                    throw std::runtime_error("The query joins an unknown statement");
                isOperand[static_cast<std::size_t>(operand)] = true;
            }
        }
        Texts conditions = m_catalog.Restrictions();
        for (std::size_t index = 0; index < isOperand.size(); ++index)
            if (!isOperand[index]) conditions.push_back(Condition(Statement(index)));
        return conditions;
    }

    // Parameters are numbered as they are met, so each part of a condition is made before the next.
    std::string Condition(Statement statement) {
        return std::visit([this](const auto& kind) { return Condition(kind); },
                          m_query.statements[static_cast<std::size_t>(statement)]);
    }

    std::string Condition(const Query::Junction& junction) {
        const std::string left = Condition(junction.left);
        return "(" + left + (junction.op == JoinOp::Or ? " OR " : " AND ") + Condition(junction.right) + ")";
    }

    std::string Condition(const Query::Comparison& comparison) {
        const std::string start = m_catalog.Column(comparison.field) + SqlOf(comparison.op);
        if (comparison.op != SelectOp::In) return start + Value(comparison.value);
        Texts members;
        for (const std::int64_t number : ParseList(comparison.value)) members.push_back(Value(number));
        return start + "(" + boost::algorithm::join(members, ", ") + ")";
    }

    std::string Value(const Operand& value) {
        if (const auto* field = std::get_if<FieldId>(&value)) return m_catalog.Column(*field);
        m_parameters.push_back(value);
        return "?";
    }

    const Query& m_query;
    Catalog m_catalog;
    std::vector<Operand> m_parameters;
};

}  // namespace

CompiledQuery Compile(const Query& query) { return Compiler(query).Run(); }

}  // namespace DQE

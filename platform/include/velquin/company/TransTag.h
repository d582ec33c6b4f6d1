#pragma once

#include <velquin/base/Status.h>
#include <velquin/company/MasterType.h>
#include <velquin/company/TargType.h>

#include <span>
#include <vector>

/// A whole transaction in memory: its header, its source line (target 0) and its other lines (from 1).
class TransTag {
public:
    /// A new transaction with an empty source line.
    explicit TransTag(TViewType view = TVIEW_NONE) : m_master({.view = view}) {}

    /// Fails, and leaves `transaction` as it was, when there is no such transaction or its chain is damaged.
    static Util::Status ReadTrans(TransPtrType id, TViewType view, TransTag* transaction);

    MasterType& GetMaster() { return m_master; }
    const MasterType& GetMaster() const { return m_master; }

    /// The source line is not counted, so this is also the index of the last line.
    std::int32_t GetNumTargets() const { return static_cast<std::int32_t>(m_targets.size()) - 1; }
    /// Null when there is no such line.
    TargType* GetTarget(std::int32_t index) { return Has(index) ? &m_targets[index] : nullptr; }
    const TargType* GetTarget(std::int32_t index) const { return Has(index) ? &m_targets[index] : nullptr; }

    TargType& Source() { return m_targets.front(); }
    const TargType& Source() const { return m_targets.front(); }
    std::span<TargType> Targets() { return m_targets; }
    std::span<const TargType> Targets() const { return m_targets; }

    // These two move the lines: take pointers and references to them again afterwards.
    /// Adds empty lines, or drops the last ones, until `count` follow the source line.
    void SetTotTargets(std::int32_t count) { m_targets.resize(count > 0 ? count + 1 : 1); }
    void AddTarget(TargetData line) { m_targets.emplace_back(std::move(line)); }

    /// Gives the source line the amount that makes the lines sum to zero.
    void Balance();

private:
    bool Has(std::int32_t index) const { return index >= 0 && index <= GetNumTargets(); }

    MasterType m_master;
    std::vector<TargType> m_targets{1};
};

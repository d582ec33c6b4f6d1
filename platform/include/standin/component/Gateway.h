#pragma once

// The stand-in component's gateway for electronic filing and payment, and its vendor payment service. They
// check each request, answer locally, and send nothing anywhere.
//
// A request is accepted when it carries service credentials (a sender id and both keys), and, for a
// payment, a positive amount and a bank account with its account and routing numbers; a filing needs its
// form. An accepted payment or filing is acknowledged by the agency ("AgencyAck", with a confirmation
// number); one without credentials is refused by the engine ("EFEReject"); any other is rejected by the
// agency ("AgencyReject") with an error for each fault.
//
// Every answer has a token, higher than any before it, and is kept beside the open company file (in
// memory when none is open), so that Synchronize gives the answers after a token in a later process too.
// No credential is kept: what is stored is the answer alone.

#include <standin/component/GatewayRecords.h>

#include <string>
#include <vector>

namespace standin {

/// Makes every creatable class of the gateway and of the vendor payment service known to COM.
void InstallGateway();

/// A list of the component, over the items that it holds.
template <class List, class Item>
class ComList : public ComObject<List> {
public:
    using ComObject<List>::ComObject;

    HRESULT raw_Item(std::int32_t index, Item** item) override {
        return Answer(item, [&] { return m_items[Checked(index)]; });
    }
    HRESULT raw_Add(Item* item, std::int32_t* index) override {
        return Answer(index, [&] {
            if (!item) throw _com_error(E_POINTER);
            Append(item);
            return this->Fields().Count - 1;
        });
    }
    HRESULT raw_Delete(std::int32_t index) override {
        return Perform([&] {
            m_items.erase(std::next(m_items.begin(), static_cast<std::ptrdiff_t>(Checked(index))));
            Recount();
        });
    }
    HRESULT raw_Clear() override {
        return Perform([&] {
            m_items.clear();
            Recount();
        });
    }

    void Append(_com_ptr_t<Item> item) {
        m_items.push_back(std::move(item));
        Recount();
    }
    const std::vector<_com_ptr_t<Item>>& Items() const { return m_items; }

private:
    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) throw _com_error(DISP_E_BADINDEX);
        return static_cast<std::size_t>(index);
    }
    void Recount() { this->Fields().Count = static_cast<std::int32_t>(m_items.size()); }

    std::vector<_com_ptr_t<Item>> m_items;
};

/// The list of transaction GUIDs, which holds texts.
class GuidList : public ComObject<PSPGateway_ServiceAdapter::ITransactionGuidList> {
public:
    using ComObject::ComObject;

    HRESULT raw_Item(std::int32_t index, BSTR* guid) override;
    HRESULT raw_Add(BSTR guid, std::int32_t* index) override;
    HRESULT raw_Delete(std::int32_t index) override;
    HRESULT raw_Clear() override;

    void Append(std::string guid);
    const std::vector<std::string>& Guids() const { return m_guids; }

private:
    std::size_t Checked(std::int32_t index) const;

    std::vector<std::string> m_guids;
};

}  // namespace standin

#include <velquin/windows/Automation.h>

#include <limits>
#include <vector>

struct SAFEARRAY {
    VARTYPE type;
    std::vector<SAFEARRAYBOUND> bounds;
    std::vector<std::byte> data;
    int locks = 0;
};

namespace {

constexpr std::uint64_t kLargestArray = std::numeric_limits<std::int32_t>::max();

std::uint64_t SizeOfElement(VARTYPE type) {
    switch (type) {
        case VT_UI1: return sizeof(std::uint8_t);
        case VT_BOOL: return sizeof(VARIANT_BOOL);
        case VT_I4: return sizeof(std::int32_t);
        case VT_R8: return sizeof(double);
        default: return 0;
    }
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE type, std::span<const SAFEARRAYBOUND> bounds) {
    std::uint64_t size = SizeOfElement(type);
    if (size == 0 || bounds.empty()) return nullptr;
    for (const SAFEARRAYBOUND& bound : bounds) {
        size *= bound.cElements;
        if (size > kLargestArray) return nullptr;
    }
    return new SAFEARRAY{type, {bounds.begin(), bounds.end()}, std::vector<std::byte>(size)};
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, std::int32_t lowerBound, std::uint64_t count) {
    if (count > kLargestArray) return nullptr;
    const SAFEARRAYBOUND bound{static_cast<std::uint32_t>(count), lowerBound};
    return SafeArrayCreate(type, {&bound, 1});
}

HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy) {
    if (!copy) return E_INVALIDARG;
    *copy = array ? new SAFEARRAY{array->type, array->bounds, array->data} : nullptr;
    return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (array && array->locks > 0) return DISP_E_ARRAYISLOCKED;
    delete array;
    return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type) {
    if (!array || !type) return E_INVALIDARG;
    *type = array->type;
    return S_OK;
}

std::uint32_t SafeArrayGetDim(SAFEARRAY* array) { return array ? array->bounds.size() : 0; }

HRESULT SafeArrayGetLBound(SAFEARRAY* array, std::uint32_t dimension, std::int32_t* bound) {
    if (!array || !bound) return E_INVALIDARG;
    if (dimension < 1 || dimension > array->bounds.size()) return DISP_E_BADINDEX;
    *bound = array->bounds[dimension - 1].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, std::uint32_t dimension, std::int32_t* bound) {
    RETURN_IF_FAILED(SafeArrayGetLBound(array, dimension, bound));
    *bound += static_cast<std::int32_t>(array->bounds[dimension - 1].cElements) - 1;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
    if (!array || !data) return E_INVALIDARG;
    ++array->locks;
    *data = array->data.data();
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
    if (!array) return E_INVALIDARG;
    if (array->locks == 0) return E_UNEXPECTED;
    --array->locks;
    return S_OK;
}

// SPDX-License-Identifier: MIT
// A stand-in for uiautomationcore.dll with the two functions the announcer
// looks up, which records what it is handed (uia_recorder.h). Built without
// UiaRaiseNotificationEvent as well (VYCH_WITHOUT_RAISE), as Wine's DLL and
// those of Windows before 10 1709 are.
#include "uia_recorder.h"

#include <oleauto.h>
#include <uiautomationcore.h>

#include <set>

namespace {

UiaRecord record;
// Every Provider still alive. UiaRaiseNotificationEvent looks a pointer up here before casting it,
// so a provider from anywhere else is recorded with a null window instead of being cast as a
// Provider.
std::set<const IRawElementProviderSimple*> handedOut;

// A provider that carries only its window and answers every property and pattern query with
// nothing. It starts with one reference, which the caller of UiaHostProviderFromHwnd owns, and it
// counts in providersHeld until its last Release.
class Provider final : public IRawElementProviderSimple {
public:
    explicit Provider(HWND window) : window_(window) {
        ++record.providersHeld;
        handedOut.insert(this);
    }
    HWND window() const { return window_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *out = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    // At zero the provider leaves both the count and the set before it deletes itself. A
    // providersHeld of 0 after a test therefore means that every provider handed out was released.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            --record.providersHeld;
            handedOut.erase(this);
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override {
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        *host = nullptr;
        return S_OK;
    }

private:
    HWND window_;
    ULONG references_ = 1;
};

}  // namespace

extern "C" __declspec(dllexport) UiaRecord* uiaRecord() { return &record; }

// The window goes into providersAsked before refuseProviders is checked, so a refused request is
// still counted. *provider is nulled first, so a failed call never leaves the caller an old
// pointer.
extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider) {
    if (!provider) return E_INVALIDARG;
    *provider = nullptr;
    record.providersAsked.push_back(window);
    if (record.refuseProviders) return E_FAIL;
    *provider = new Provider(window);
    return S_OK;
}

#ifndef VYCH_WITHOUT_RAISE
// A BSTR's own length, which a plain wide string passed in its place would
// not carry.
static std::wstring fromBstr(BSTR text) { return text ? std::wstring(text, SysStringLen(text)) : std::wstring(); }

extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind, int processing, BSTR text, BSTR activity) {
    if (!provider) return E_INVALIDARG;
    // count() only compares pointer values. A provider this DLL did not create is never
    // dereferenced.
    const HWND window = handedOut.count(provider) ? static_cast<Provider*>(provider)->window() : nullptr;
    record.raised.push_back({window, kind, processing, fromBstr(text), fromBstr(activity)});
    return S_OK;
}
#endif

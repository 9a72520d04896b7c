#include "TextLayout_Base.h"

#include "SizedName.h"

#include "native/com/COMUtils.h"

namespace Implementation::DirectWrite {

using COM::COMUtils;

namespace {

constexpr const wchar_t* GetClusterMetricsFailed = L"DirectWrite::TextLayout_Base::GetClusterMetrics failed";
constexpr const wchar_t* GetFontCollectionFailed = L"DirectWrite::TextLayout_Base::GetFontCollection failed";
constexpr const wchar_t* GetFontFamilyFailed = L"DirectWrite::TextLayout_Base::GetFontFamily failed";
constexpr const wchar_t* GetFontSizeFailed = L"DirectWrite::TextLayout_Base::GetFontSize failed";
constexpr const wchar_t* GetFontStretchFailed = L"DirectWrite::TextLayout_Base::GetFontStretch failed";
constexpr const wchar_t* GetFontStyleFailed = L"DirectWrite::TextLayout_Base::GetFontStyle failed";
constexpr const wchar_t* GetFontWeightFailed = L"DirectWrite::TextLayout_Base::GetFontWeight failed";
constexpr const wchar_t* GetInlineObjectFailed = L"DirectWrite::TextLayout_Base::GetInlineObject failed";
constexpr const wchar_t* GetLineMetricsFailed = L"DirectWrite::TextLayout_Base::GetLineMetrics failed";
constexpr const wchar_t* GetLocaleNameFailed = L"DirectWrite::TextLayout_Base::GetLocaleName failed";
constexpr const wchar_t* GetStrikethroughFailed = L"DirectWrite::TextLayout_Base::GetStrikethrough failed";
constexpr const wchar_t* GetTypographyFailed = L"DirectWrite::TextLayout_Base::GetTypography failed";
constexpr const wchar_t* GetUnderlineFailed = L"DirectWrite::TextLayout_Base::GetUnderline failed";

using Layout = IDWriteTextLayout;

// A per-position setting: the platform method fills the value and, when given, the range.
template <class V>
V ReadAt(Layout* layout, HRESULT (Layout::*method)(UINT32, V*, DWRITE_TEXT_RANGE*), UINT32 currentPosition,
         DWRITE_TEXT_RANGE* textRange, const wchar_t* message)
{
    V value{};
    COMUtils::CheckResult((layout->*method)(currentPosition, &value, textRange), message);
    return value;
}

// A per-position object; the holder takes over the platform's reference.
template <class I>
COM::Interface<I> ReadObjectAt(Layout* layout, HRESULT (Layout::*method)(UINT32, I**, DWRITE_TEXT_RANGE*),
                               UINT32 currentPosition, DWRITE_TEXT_RANGE* textRange, const wchar_t* message)
{
    return COM::Interface<I>(ReadAt(layout, method, currentPosition, textRange, message));
}

// A per-position name: its length, then its characters with room for the NUL.
std::wstring ReadNameAt(Layout* layout, HRESULT (Layout::*lengthMethod)(UINT32, UINT32*, DWRITE_TEXT_RANGE*),
                        HRESULT (Layout::*nameMethod)(UINT32, WCHAR*, UINT32, DWRITE_TEXT_RANGE*),
                        UINT32 currentPosition, DWRITE_TEXT_RANGE* textRange, const wchar_t* message)
{
    const UINT32 length = ReadAt(layout, lengthMethod, currentPosition, textRange, message);
    return ReadSizedName(
        length,
        [&](WCHAR* buffer, UINT32 capacity) { return (layout->*nameMethod)(currentPosition, buffer, capacity, textRange); },
        message);
}

// Records the platform counts itself: asked for their number first (E_NOT_SUFFICIENT_BUFFER then
// only says how many there are), then filled into an array of exactly that size.
template <class Record, class Fill>
void FillSized(boost::multi_array<Record, 1>& records, Fill&& fill, const wchar_t* message)
{
    UINT32 count = 0;
    const HRESULT sizing = fill(nullptr, 0, &count);
    if (sizing != E_NOT_SUFFICIENT_BUFFER)
        COMUtils::CheckResult(sizing, message);
    records.resize(boost::extents[count]);
    COMUtils::CheckResult(fill(records.data(), static_cast<UINT32>(records.num_elements()), &count), message);
}

// Records filled into the caller's array at its present size; false when it is too small.
template <class Record, class Fill>
bool FillGiven(boost::multi_array<Record, 1>& records, UINT32* pActualCount, Fill&& fill, const wchar_t* message)
{
    const HRESULT hr = fill(records.data(), static_cast<UINT32>(records.num_elements()), pActualCount);
    if (hr == E_NOT_SUFFICIENT_BUFFER)
        return false;
    COMUtils::CheckResult(hr, message);
    return true;
}

// The platform writes one record; the caller's array receives it only where it has room.
void StoreFirst(const DWRITE_HIT_TEST_METRICS& metrics, boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1>& target)
{
    if (target.num_elements() != 0)
        *target.data() = metrics;
}

} // namespace

template <class T>
TextLayout_Base<T>::TextLayout_Base(T* pInterface) noexcept : TextFormat_Base<T>(pInterface)
{
}

template <class T>
TextLayout_Base<T>::TextLayout_Base(const COM::Interface<T>& comInterface) noexcept : TextFormat_Base<T>(comInterface)
{
}

template <class T>
TextLayout_Base<T>::TextLayout_Base(const TextLayout_Base& src) noexcept = default;

template <class T>
TextLayout_Base<T>& TextLayout_Base<T>::operator=(const TextLayout_Base& rhs) noexcept = default;

template <class T>
TextLayout_Base<T>::~TextLayout_Base() = default;

template <class T>
float TextLayout_Base<T>::DetermineMinimumWidth() const
{
    FLOAT width = 0.0F;
    COMUtils::CheckResult(this->typed_interface()->DetermineMinWidth(&width),
                          L"DirectWrite::TextLayout_Base::DetermineMinimumWidth failed");
    return width;
}

template <class T>
void TextLayout_Base<T>::GetClusterMetrics(boost::multi_array<DWRITE_CLUSTER_METRICS, 1>& clusterMetrics) const
{
    FillSized(
        clusterMetrics,
        [&](DWRITE_CLUSTER_METRICS* records, UINT32 capacity, UINT32* count) {
            return this->typed_interface()->GetClusterMetrics(records, capacity, count);
        },
        GetClusterMetricsFailed);
}

template <class T>
bool TextLayout_Base<T>::GetClusterMetrics(boost::multi_array<DWRITE_CLUSTER_METRICS, 1>& clusterMetrics,
                                           UINT32* pActualClusterCount) const
{
    return FillGiven(
        clusterMetrics, pActualClusterCount,
        [&](DWRITE_CLUSTER_METRICS* records, UINT32 capacity, UINT32* count) {
            return this->typed_interface()->GetClusterMetrics(records, capacity, count);
        },
        GetClusterMetricsFailed);
}

template <class T>
COM::Interface<IDWriteFontCollection> TextLayout_Base<T>::GetFontCollection(UINT32 currentPosition) const
{
    return ReadObjectAt(this->typed_interface(), &Layout::GetFontCollection, currentPosition, nullptr,
                        GetFontCollectionFailed);
}

template <class T>
COM::Interface<IDWriteFontCollection> TextLayout_Base<T>::GetFontCollection(UINT32 currentPosition,
                                                                            DWRITE_TEXT_RANGE& textRange) const
{
    return ReadObjectAt(this->typed_interface(), &Layout::GetFontCollection, currentPosition, &textRange,
                        GetFontCollectionFailed);
}

template <class T>
std::wstring TextLayout_Base<T>::GetFontFamily(UINT32 currentPosition) const
{
    return ReadNameAt(this->typed_interface(), &Layout::GetFontFamilyNameLength, &Layout::GetFontFamilyName,
                      currentPosition, nullptr, GetFontFamilyFailed);
}

template <class T>
std::wstring TextLayout_Base<T>::GetFontFamily(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const
{
    return ReadNameAt(this->typed_interface(), &Layout::GetFontFamilyNameLength, &Layout::GetFontFamilyName,
                      currentPosition, &textRange, GetFontFamilyFailed);
}

template <class T>
float TextLayout_Base<T>::GetFontSize(UINT32 currentPosition) const
{
    return ReadAt(this->typed_interface(), &Layout::GetFontSize, currentPosition, nullptr, GetFontSizeFailed);
}

template <class T>
float TextLayout_Base<T>::GetFontSize(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const
{
    return ReadAt(this->typed_interface(), &Layout::GetFontSize, currentPosition, &textRange, GetFontSizeFailed);
}

template <class T>
DWRITE_FONT_STRETCH TextLayout_Base<T>::GetFontStretch(UINT32 currentPosition) const
{
    return ReadAt(this->typed_interface(), &Layout::GetFontStretch, currentPosition, nullptr, GetFontStretchFailed);
}

template <class T>
DWRITE_FONT_STRETCH TextLayout_Base<T>::GetFontStretch(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const
{
    return ReadAt(this->typed_interface(), &Layout::GetFontStretch, currentPosition, &textRange, GetFontStretchFailed);
}

template <class T>
DWRITE_FONT_STYLE TextLayout_Base<T>::GetFontStyle(UINT32 currentPosition) const
{
    return ReadAt(this->typed_interface(), &Layout::GetFontStyle, currentPosition, nullptr, GetFontStyleFailed);
}

template <class T>
DWRITE_FONT_STYLE TextLayout_Base<T>::GetFontStyle(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const
{
    return ReadAt(this->typed_interface(), &Layout::GetFontStyle, currentPosition, &textRange, GetFontStyleFailed);
}

template <class T>
DWRITE_FONT_WEIGHT TextLayout_Base<T>::GetFontWeight(UINT32 currentPosition) const
{
    return ReadAt(this->typed_interface(), &Layout::GetFontWeight, currentPosition, nullptr, GetFontWeightFailed);
}

template <class T>
DWRITE_FONT_WEIGHT TextLayout_Base<T>::GetFontWeight(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const
{
    return ReadAt(this->typed_interface(), &Layout::GetFontWeight, currentPosition, &textRange, GetFontWeightFailed);
}

template <class T>
COM::Interface<IDWriteInlineObject> TextLayout_Base<T>::GetInlineObject(UINT32 currentPosition) const
{
    return ReadObjectAt(this->typed_interface(), &Layout::GetInlineObject, currentPosition, nullptr,
                        GetInlineObjectFailed);
}

template <class T>
COM::Interface<IDWriteInlineObject> TextLayout_Base<T>::GetInlineObject(UINT32 currentPosition,
                                                                        DWRITE_TEXT_RANGE& textRange) const
{
    return ReadObjectAt(this->typed_interface(), &Layout::GetInlineObject, currentPosition, &textRange,
                        GetInlineObjectFailed);
}

template <class T>
void TextLayout_Base<T>::GetLineMetrics(boost::multi_array<DWRITE_LINE_METRICS, 1>& lineMetrics) const
{
    FillSized(
        lineMetrics,
        [&](DWRITE_LINE_METRICS* records, UINT32 capacity, UINT32* count) {
            return this->typed_interface()->GetLineMetrics(records, capacity, count);
        },
        GetLineMetricsFailed);
}

template <class T>
bool TextLayout_Base<T>::GetLineMetrics(boost::multi_array<DWRITE_LINE_METRICS, 1>& lineMetrics,
                                        UINT32* pActualLineCount) const
{
    return FillGiven(
        lineMetrics, pActualLineCount,
        [&](DWRITE_LINE_METRICS* records, UINT32 capacity, UINT32* count) {
            return this->typed_interface()->GetLineMetrics(records, capacity, count);
        },
        GetLineMetricsFailed);
}

template <class T>
std::wstring TextLayout_Base<T>::GetLocaleName(UINT32 currentPosition) const
{
    return ReadNameAt(this->typed_interface(), &Layout::GetLocaleNameLength, &Layout::GetLocaleName, currentPosition,
                      nullptr, GetLocaleNameFailed);
}

template <class T>
std::wstring TextLayout_Base<T>::GetLocaleName(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const
{
    return ReadNameAt(this->typed_interface(), &Layout::GetLocaleNameLength, &Layout::GetLocaleName, currentPosition,
                      &textRange, GetLocaleNameFailed);
}

template <class T>
float TextLayout_Base<T>::GetMaximumHeight() const
{
    return this->typed_interface()->GetMaxHeight();
}

template <class T>
float TextLayout_Base<T>::GetMaximumWidth() const
{
    return this->typed_interface()->GetMaxWidth();
}

template <class T>
void TextLayout_Base<T>::GetMetrics(DWRITE_TEXT_METRICS& metrics) const
{
    COMUtils::CheckResult(this->typed_interface()->GetMetrics(&metrics),
                          L"DirectWrite::TextLayout_Base::GetMetrics failed");
}

template <class T>
void TextLayout_Base<T>::GetOverhangMetrics(DWRITE_OVERHANG_METRICS& overhangMetrics) const
{
    COMUtils::CheckResult(this->typed_interface()->GetOverhangMetrics(&overhangMetrics),
                          L"DirectWrite::TextLayout_Base::GetOverhangMetrics failed");
}

template <class T>
bool TextLayout_Base<T>::GetStrikeThrough(UINT32 currentPosition) const
{
    return ReadAt(this->typed_interface(), &Layout::GetStrikethrough, currentPosition, nullptr,
                  GetStrikethroughFailed) != 0;
}

template <class T>
bool TextLayout_Base<T>::GetStrikeThrough(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const
{
    return ReadAt(this->typed_interface(), &Layout::GetStrikethrough, currentPosition, &textRange,
                  GetStrikethroughFailed) != 0;
}

template <class T>
COM::Interface<IDWriteTypography> TextLayout_Base<T>::GetTypography(UINT32 currentPosition) const
{
    return ReadObjectAt(this->typed_interface(), &Layout::GetTypography, currentPosition, nullptr, GetTypographyFailed);
}

template <class T>
COM::Interface<IDWriteTypography> TextLayout_Base<T>::GetTypography(UINT32 currentPosition,
                                                                    DWRITE_TEXT_RANGE& textRange) const
{
    return ReadObjectAt(this->typed_interface(), &Layout::GetTypography, currentPosition, &textRange,
                        GetTypographyFailed);
}

template <class T>
bool TextLayout_Base<T>::GetUnderline(UINT32 currentPosition) const
{
    return ReadAt(this->typed_interface(), &Layout::GetUnderline, currentPosition, nullptr, GetUnderlineFailed) != 0;
}

template <class T>
bool TextLayout_Base<T>::GetUnderline(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const
{
    return ReadAt(this->typed_interface(), &Layout::GetUnderline, currentPosition, &textRange, GetUnderlineFailed) != 0;
}

template <class T>
void TextLayout_Base<T>::HitTestPoint(float pointX, float pointY, bool& isTrailingHit, bool& isInside,
                                      boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1>& hitTestMetrics) const
{
    BOOL trailing = FALSE;
    BOOL inside = FALSE;
    DWRITE_HIT_TEST_METRICS metrics{};
    COMUtils::CheckResult(this->typed_interface()->HitTestPoint(pointX, pointY, &trailing, &inside, &metrics),
                          L"DirectWrite::TextLayout_Base::HitTestPoint failed");
    isTrailingHit = trailing != 0;
    isInside = inside != 0;
    StoreFirst(metrics, hitTestMetrics);
}

template <class T>
void TextLayout_Base<T>::HitTestTextPosition(UINT32 textPosition, bool isTrailingHit, float& pointX, float& pointY,
                                             boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1>& hitTestMetrics) const
{
    DWRITE_HIT_TEST_METRICS metrics{};
    COMUtils::CheckResult(this->typed_interface()->HitTestTextPosition(textPosition, isTrailingHit ? TRUE : FALSE,
                                                                       &pointX, &pointY, &metrics),
                          L"DirectWrite::TextLayout_Base::HitTestTextPosition failed");
    StoreFirst(metrics, hitTestMetrics);
}

template <class T>
void TextLayout_Base<T>::HitTestTextRange(UINT32 textPosition, UINT32 textLength, float originX, float originY,
                                          boost::multi_array<DWRITE_HIT_TEST_METRICS, 1>& hitTestMetrics) const
{
    FillSized(
        hitTestMetrics,
        [&](DWRITE_HIT_TEST_METRICS* records, UINT32 capacity, UINT32* count) {
            return this->typed_interface()->HitTestTextRange(textPosition, textLength, originX, originY, records,
                                                             capacity, count);
        },
        L"DirectWrite::TextLayout_Base::HitTestTextRange failed");
}

template <class T>
void TextLayout_Base<T>::SetFontCollection(const COM::Interface<IDWriteFontCollection>& fontCollection,
                                           const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetFontCollection(
                              fontCollection.template get_type<IDWriteFontCollection>(), textRange),
                          L"DirectWrite::TextLayout_Base::SetFontCollection failed");
}

template <class T>
void TextLayout_Base<T>::SetFontFamily(const std::wstring& fontFamilyName, const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetFontFamilyName(fontFamilyName.c_str(), textRange),
                          L"DirectWrite::TextLayout_Base::SetFontFamilyName failed");
}

template <class T>
void TextLayout_Base<T>::SetFontSize(float fontSize, const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetFontSize(fontSize, textRange),
                          L"DirectWrite::TextLayout_Base::SetFontSize failed");
}

template <class T>
void TextLayout_Base<T>::SetFontStretch(DWRITE_FONT_STRETCH fontStretch, const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetFontStretch(fontStretch, textRange),
                          L"DirectWrite::TextLayout_Base::SetFontStretch failed");
}

template <class T>
void TextLayout_Base<T>::SetFontStyle(DWRITE_FONT_STYLE fontStyle, const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetFontStyle(fontStyle, textRange),
                          L"DirectWrite::TextLayout_Base::SetFontStyle failed");
}

template <class T>
void TextLayout_Base<T>::SetFontWeight(DWRITE_FONT_WEIGHT fontWeight, const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetFontWeight(fontWeight, textRange),
                          L"DirectWrite::TextLayout_Base::SetFontWeight failed");
}

template <class T>
void TextLayout_Base<T>::SetInlineObject(const COM::Interface<IDWriteInlineObject>& inlineObject,
                                         const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(
        this->typed_interface()->SetInlineObject(inlineObject.template get_type<IDWriteInlineObject>(), textRange),
        L"DirectWrite::TextLayout_Base::SetInlineObject failed");
}

template <class T>
void TextLayout_Base<T>::SetLocaleName(const std::wstring& localeName, const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetLocaleName(localeName.c_str(), textRange),
                          L"DirectWrite::TextLayout_Base::SetLocaleName failed");
}

template <class T>
void TextLayout_Base<T>::SetMaximumHeight(float value)
{
    COMUtils::CheckResult(this->typed_interface()->SetMaxHeight(value),
                          L"DirectWrite::TextLayout_Base::SetMaximumHeight failed");
}

template <class T>
void TextLayout_Base<T>::SetMaximumWidth(float value)
{
    COMUtils::CheckResult(this->typed_interface()->SetMaxWidth(value),
                          L"DirectWrite::TextLayout_Base::SetMaximumWidth failed");
}

template <class T>
void TextLayout_Base<T>::SetStrikeThrough(bool hasStrikeThrough, const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetStrikethrough(hasStrikeThrough ? TRUE : FALSE, textRange),
                          L"DirectWrite::TextLayout_Base::SetStrikeThrough failed");
}

template <class T>
void TextLayout_Base<T>::SetTypography(const COM::Interface<IDWriteTypography>& typography,
                                       const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(
        this->typed_interface()->SetTypography(typography.template get_type<IDWriteTypography>(), textRange),
        L"DirectWrite::TextLayout_Base::SetTypography failed");
}

template <class T>
void TextLayout_Base<T>::SetUnderline(bool hasUnderline, const DWRITE_TEXT_RANGE& textRange)
{
    COMUtils::CheckResult(this->typed_interface()->SetUnderline(hasUnderline ? TRUE : FALSE, textRange),
                          L"DirectWrite::TextLayout_Base::SetUnderline failed");
}

template class TextLayout_Base<IDWriteTextLayout>;

} // namespace Implementation::DirectWrite

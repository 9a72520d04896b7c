// Implementation::DirectWrite::TextLayout_Base<T>: a laid-out string: its range formatting, metrics
// and hit tests, beside the format settings it inherits.
#pragma once

#include "TextFormat_Base.h"

#include <boost/multi_array.hpp>

#include <string>

namespace Implementation::DirectWrite {

// One instance: IDWriteTextLayout. pos is a text position; a getter's range, when given, receives
// the run of text that shares the answer. Each operation that calls a platform method returning an
// HRESULT throws com_runtime_error "DirectWrite::TextLayout_Base::" + its name + " failed", except
// GetStrikeThrough ("...::GetStrikethrough failed") and SetFontFamily ("...::SetFontFamilyName failed").
template <class T>
class TextLayout_Base : public TextFormat_Base<T> {
public:
    TextLayout_Base() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit TextLayout_Base(T* pInterface) noexcept;
    // Shares the layout (one more reference).
    explicit TextLayout_Base(const COM::Interface<T>& comInterface) noexcept;
    TextLayout_Base(const TextLayout_Base& src) noexcept;
    TextLayout_Base& operator=(const TextLayout_Base& rhs) noexcept;
    ~TextLayout_Base() override;

    // The whole-text settings of the format stay callable beside the per-position ones.
    using TextFormat_Base<T>::GetFontCollection;
    using TextFormat_Base<T>::GetFontFamily;
    using TextFormat_Base<T>::GetFontSize;
    using TextFormat_Base<T>::GetFontStretch;
    using TextFormat_Base<T>::GetFontStyle;
    using TextFormat_Base<T>::GetFontWeight;
    using TextFormat_Base<T>::GetLocaleName;

    virtual float DetermineMinimumWidth() const;
    // Resizes the array to exactly the platform's clusters and fills it.
    virtual void GetClusterMetrics(boost::multi_array<DWRITE_CLUSTER_METRICS, 1>& clusterMetrics) const;
    // Fills the array at its present size: false (with the needed count in *pActualClusterCount)
    // when it is too small, true otherwise.
    virtual bool GetClusterMetrics(boost::multi_array<DWRITE_CLUSTER_METRICS, 1>& clusterMetrics,
                                   UINT32* pActualClusterCount) const;
    virtual COM::Interface<IDWriteFontCollection> GetFontCollection(UINT32 currentPosition) const;
    virtual COM::Interface<IDWriteFontCollection> GetFontCollection(UINT32 currentPosition,
                                                                    DWRITE_TEXT_RANGE& textRange) const;
    virtual std::wstring GetFontFamily(UINT32 currentPosition) const;
    virtual std::wstring GetFontFamily(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    virtual float GetFontSize(UINT32 currentPosition) const;
    virtual float GetFontSize(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    virtual DWRITE_FONT_STRETCH GetFontStretch(UINT32 currentPosition) const;
    virtual DWRITE_FONT_STRETCH GetFontStretch(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    virtual DWRITE_FONT_STYLE GetFontStyle(UINT32 currentPosition) const;
    virtual DWRITE_FONT_STYLE GetFontStyle(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    virtual DWRITE_FONT_WEIGHT GetFontWeight(UINT32 currentPosition) const;
    virtual DWRITE_FONT_WEIGHT GetFontWeight(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    virtual COM::Interface<IDWriteInlineObject> GetInlineObject(UINT32 currentPosition) const;
    virtual COM::Interface<IDWriteInlineObject> GetInlineObject(UINT32 currentPosition,
                                                                DWRITE_TEXT_RANGE& textRange) const;
    // Resizes the array to exactly the platform's lines and fills it.
    virtual void GetLineMetrics(boost::multi_array<DWRITE_LINE_METRICS, 1>& lineMetrics) const;
    // Fills the array at its present size: false (with the needed count in *pActualLineCount) when it
    // is too small, true otherwise.
    virtual bool GetLineMetrics(boost::multi_array<DWRITE_LINE_METRICS, 1>& lineMetrics,
                                UINT32* pActualLineCount) const;
    virtual std::wstring GetLocaleName(UINT32 currentPosition) const;
    virtual std::wstring GetLocaleName(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    virtual float GetMaximumHeight() const;
    virtual float GetMaximumWidth() const;
    virtual void GetMetrics(DWRITE_TEXT_METRICS& metrics) const;
    virtual void GetOverhangMetrics(DWRITE_OVERHANG_METRICS& overhangMetrics) const;
    virtual bool GetStrikeThrough(UINT32 currentPosition) const;
    virtual bool GetStrikeThrough(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    virtual COM::Interface<IDWriteTypography> GetTypography(UINT32 currentPosition) const;
    virtual COM::Interface<IDWriteTypography> GetTypography(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    virtual bool GetUnderline(UINT32 currentPosition) const;
    virtual bool GetUnderline(UINT32 currentPosition, DWRITE_TEXT_RANGE& textRange) const;
    // The text position under a point of the layout box; its metrics go into the array's first
    // record (an empty array receives none).
    virtual void HitTestPoint(float pointX, float pointY, bool& isTrailingHit, bool& isInside,
                              boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1>& hitTestMetrics) const;
    // Where a text position lies; its metrics go into the array's first record (an empty array
    // receives none).
    virtual void HitTestTextPosition(UINT32 textPosition, bool isTrailingHit, float& pointX, float& pointY,
                                     boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1>& hitTestMetrics) const;
    // The rectangles a range covers, offset by the origin; the array is resized to exactly their number.
    virtual void HitTestTextRange(UINT32 textPosition, UINT32 textLength, float originX, float originY,
                                  boost::multi_array<DWRITE_HIT_TEST_METRICS, 1>& hitTestMetrics) const;
    virtual void SetFontCollection(const COM::Interface<IDWriteFontCollection>& fontCollection,
                                   const DWRITE_TEXT_RANGE& textRange);
    virtual void SetFontFamily(const std::wstring& fontFamilyName, const DWRITE_TEXT_RANGE& textRange);
    virtual void SetFontSize(float fontSize, const DWRITE_TEXT_RANGE& textRange);
    virtual void SetFontStretch(DWRITE_FONT_STRETCH fontStretch, const DWRITE_TEXT_RANGE& textRange);
    virtual void SetFontStyle(DWRITE_FONT_STYLE fontStyle, const DWRITE_TEXT_RANGE& textRange);
    virtual void SetFontWeight(DWRITE_FONT_WEIGHT fontWeight, const DWRITE_TEXT_RANGE& textRange);
    virtual void SetInlineObject(const COM::Interface<IDWriteInlineObject>& inlineObject,
                                 const DWRITE_TEXT_RANGE& textRange);
    virtual void SetLocaleName(const std::wstring& localeName, const DWRITE_TEXT_RANGE& textRange);
    virtual void SetMaximumHeight(float value);
    virtual void SetMaximumWidth(float value);
    virtual void SetStrikeThrough(bool hasStrikeThrough, const DWRITE_TEXT_RANGE& textRange);
    virtual void SetTypography(const COM::Interface<IDWriteTypography>& typography, const DWRITE_TEXT_RANGE& textRange);
    virtual void SetUnderline(bool hasUnderline, const DWRITE_TEXT_RANGE& textRange);
};

extern template class TextLayout_Base<IDWriteTextLayout>;

} // namespace Implementation::DirectWrite

#include "TextRenderer_Base.h"

namespace Implementation::DirectWrite {

template <class T>
TextRenderer_Base<T>::TextRenderer_Base(T* pInterface) noexcept : COM::ComObject<T>(pInterface)
{
}

template <class T>
TextRenderer_Base<T>::TextRenderer_Base(const COM::Interface<T>& comInterface) noexcept
    : COM::ComObject<T>(comInterface)
{
}

template <class T>
TextRenderer_Base<T>::TextRenderer_Base(const TextRenderer_Base& src) noexcept = default;

template <class T>
TextRenderer_Base<T>& TextRenderer_Base<T>::operator=(const TextRenderer_Base& rhs) noexcept = default;

template <class T>
TextRenderer_Base<T>::~TextRenderer_Base() = default;

template class TextRenderer_Base<IDWriteTextRenderer>;

} // namespace Implementation::DirectWrite

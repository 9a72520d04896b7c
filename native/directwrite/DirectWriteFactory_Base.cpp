#include "DirectWriteFactory_Base.h"

namespace Implementation::DirectWrite {

template <class T>
DirectWriteFactory_Base<T>::~DirectWriteFactory_Base() = default;

template class DirectWriteFactory_Base<IDWriteFactory>;

} // namespace Implementation::DirectWrite

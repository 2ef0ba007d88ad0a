#pragma once
// One of the catalogue's document flags as the main window sees it. The flag
// itself lives in the catalogue commands' document; this forwards reads and
// writes there, so the window's code keeps treating it as a plain member.

#include "catalogue/ui/catalogue_document.h"

namespace mainwin {

template <typename T>
class DocumentFlag {
public:
    explicit DocumentFlag(T catalogue::CatalogueDocument::*field) : field_(field) {}
    DocumentFlag(const DocumentFlag&) = delete;

    void bind(catalogue::CatalogueDocument& doc) { doc_ = &doc; }

    T value() const { return doc_ ? doc_->*field_ : T(); }
    operator T() const { return value(); }
    DocumentFlag& operator=(const T& v)
    {
        if (doc_)
            doc_->*field_ = v;
        return *this;
    }
    DocumentFlag& operator=(const DocumentFlag& other) { return *this = other.value(); }

private:
    T catalogue::CatalogueDocument::*field_;
    catalogue::CatalogueDocument* doc_ = nullptr;
};

} // namespace mainwin

// An immutable raster picture, shared by pointer. Copying a Picture shares the one object
// (what assigning one box's picture to another does); drawing never changes it.
#pragma once
#include <QImage>
#include <memory>

namespace bv {

class Picture {
public:
    Picture() = default;
    // Keeps the image as opaque RGB32 or, when it has an alpha channel, ARGB32. An image already
    // in that format is shared, not copied: Qt images copy on write, so whoever changes the
    // caller's image later changes a copy of its own and this picture stays as it was.
    explicit Picture(QImage image);

    bool isNull() const { return !d_; }
    int width() const { return d_ ? d_->width() : 0; }
    int height() const { return d_ ? d_->height() : 0; }
    bool hasAlpha() const { return d_ && d_->hasAlphaChannel(); }
    // The pixels; a null QImage for a null picture.
    const QImage& image() const;

    // True when both refer to the same picture object.
    bool sameObject(const Picture& other) const { return d_ == other.d_; }

private:
    std::shared_ptr<const QImage> d_;
};

}  // namespace bv

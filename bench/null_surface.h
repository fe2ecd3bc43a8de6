#pragma once
// A surface that draws nothing and measures every text alike: what is left of a print
// is the layout's own work.
#include "print/surface.h"

namespace bench {

class NullSurface final : public print::Surface {
public:
    // An A4 page at 1200 dots per inch.
    int PageWidth() const override { return 9638; }
    int PageHeight() const override { return 13795; }
    int PhysicalOffsetX() const override { return 100; }
    int PhysicalOffsetY() const override { return 100; }
    void SetFont(const print::Font &) override {}
    void SetBrush(const print::Brush &) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void TextRect(const print::Rect &, int, int, std::string_view text) override { drawn_ += text.size(); }
    void TextOutAt(int, int, std::string_view text) override { drawn_ += text.size(); }
    int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 90; }
    int TextHeight(std::string_view) override { return 190; }
    void NewPage() override { ++page_; }
    int PageNumber() const override { return page_; }

    // Bytes of text handed over, so the work cannot be optimised away.
    std::size_t drawn() const { return drawn_; }

private:
    int page_ = 1;
    std::size_t drawn_ = 0;
};

} // namespace bench

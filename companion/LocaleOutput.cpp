// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's output in the terminal's own character set, whatever it is.
#include "companion/LocaleOutput.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <iostream>
#include <string>

namespace companion {

namespace {

// Serbian Latin's own letters as plain ones, one for one, so that columns stay in line.
struct PlainLetter {
    const char* utf8;
    char plain;
};
constexpr PlainLetter plainLetters[] = {
    {"č", 'c'}, {"ć", 'c'}, {"š", 's'}, {"ž", 'z'}, {"đ", 'd'},
    {"Č", 'C'}, {"Ć", 'C'}, {"Š", 'S'}, {"Ž", 'Z'}, {"Đ", 'D'},
};

// The length of the UTF-8 sequence that starts with this byte; 1 for a stray byte.
std::size_t sequenceLength(unsigned char first) {
    return first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
}

// Passes whole lines on, converted; a line is complete at its end or at a flush.
class ConvertingBuffer : public std::streambuf {
public:
    ConvertingBuffer(std::streambuf* target, iconv_t convert)
        : target_(target), convert_(convert) {}
    ~ConvertingBuffer() override {
        sync();
        iconv_close(convert_);
    }

protected:
    int_type overflow(int_type c) override {
        if (c == traits_type::eof())
            return traits_type::not_eof(c);
        pending_ += traits_type::to_char_type(c);
        if (c == '\n')
            sync();
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, std::size_t(count));
        if (std::memchr(text, '\n', std::size_t(count)))
            sync();
        return count;
    }
    int sync() override {
        if (pending_.empty())
            return target_->pubsync();
        std::string converted(pending_.size() * 4 + 16, '\0');
        char* in = pending_.data();
        std::size_t inLeft = pending_.size();
        char* out = converted.data();
        std::size_t outLeft = converted.size();
        iconv(convert_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0 && iconv(convert_, &in, &inLeft, &out, &outLeft) == std::size_t(-1)) {
            // A letter the character set lacks: its plain form, or a question mark.
            if (outLeft == 0)
                break;
            const std::size_t length =
                std::min(inLeft, sequenceLength(static_cast<unsigned char>(*in)));
            char written = '?';
            for (const PlainLetter& letter : plainLetters) {
                if (std::strlen(letter.utf8) == length && std::memcmp(in, letter.utf8, length) == 0)
                    written = letter.plain;
            }
            *out++ = written;
            --outLeft;
            in += length;
            inLeft -= length;
        }
        converted.resize(converted.size() - outLeft);
        pending_.clear();
        target_->sputn(converted.data(), std::streamsize(converted.size()));
        return target_->pubsync();
    }

private:
    std::streambuf* target_;
    iconv_t convert_;
    std::string pending_;
};

} // namespace

LocaleOutput::LocaleOutput() {
    std::setlocale(LC_CTYPE, "");
    const std::string charset = nl_langinfo(CODESET);
    if (charset == "UTF-8")
        return;
    const auto converter = [&]() { return iconv_open(charset.c_str(), "UTF-8"); };
    const iconv_t forOut = converter();
    const iconv_t forErr = converter();
    if (forOut == iconv_t(-1) || forErr == iconv_t(-1)) {
        if (forOut != iconv_t(-1))
            iconv_close(forOut);
        return;
    }
    out_ = std::make_unique<ConvertingBuffer>(std::cout.rdbuf(), forOut);
    err_ = std::make_unique<ConvertingBuffer>(std::cerr.rdbuf(), forErr);
    savedOut_ = std::cout.rdbuf(out_.get());
    savedErr_ = std::cerr.rdbuf(err_.get());
}

LocaleOutput::~LocaleOutput() {
    if (!out_)
        return;
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(savedOut_);
    std::cerr.rdbuf(savedErr_);
}

} // namespace companion

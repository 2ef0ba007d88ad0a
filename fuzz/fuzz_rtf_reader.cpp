// Any bytes read as RTF: no crash, and a buffer whose text, length and paragraphs agree,
// that writes RTF which reads back whole to the same text.
#include "platform/text/richtext.h"
#include "platform/text/rtf.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    text::RichText t;
    t.setRtf(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString plain = t.text();
    if (plain.size() != t.length())
        abort();
    const QByteArray written = t.toRtf();
    if (!text::rtf::readsWhole(written))
        abort();
    text::RichText back;
    back.setRtf(written);
    if (back.text() != plain || back.paragraphs() != t.paragraphs())
        abort();
    // A range cut out as rich text keeps its characters.
    t.setSelStart(int(size % (size_t(plain.size()) + 1)));
    t.setSelLength(int(size / 3));
    text::RichText cut;
    const QByteArray selected = t.selectedRtf();
    if (!text::rtf::readsWhole(selected))
        abort();
    cut.replaceSelectionRtf(selected);
    if (cut.text() != t.selectedText())
        abort();
    return 0;
}

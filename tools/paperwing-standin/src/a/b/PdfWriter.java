package a.b;

import java.io.ByteArrayOutputStream;
import java.util.ArrayList;
import java.util.List;

/** A PDF 1.4 file written by hand: one Helvetica text page per list of lines. */
final class PdfWriter {
    private final ByteArrayOutputStream out = new ByteArrayOutputStream();
    private final List<Integer> offsets = new ArrayList<>();

    byte[] write(List<List<String>> pages) {
        int pageCount = pages.size();
        // Objects: 1 catalog, 2 page tree, 3 font, then a page and its content per page.
        ascii("%PDF-1.4\n%\u00e2\u00e3\u00cf\u00d3\n");
        object(1, "<< /Type /Catalog /Pages 2 0 R >>");
        StringBuilder kids = new StringBuilder();
        for (int i = 0; i < pageCount; ++i)
            kids.append(i == 0 ? "" : " ").append(4 + 2 * i).append(" 0 R");
        object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + pageCount + " >>");
        object(3, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
        for (int i = 0; i < pageCount; ++i) {
            int pageId = 4 + 2 * i;
            object(pageId, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792]"
                               + " /Resources << /Font << /F1 3 0 R >> >> /Contents " + (pageId + 1) + " 0 R >>");
            byte[] content = content(pages.get(i));
            offsets.add(out.size());
            ascii((pageId + 1) + " 0 obj\n<< /Length " + content.length + " >>\nstream\n");
            out.write(content, 0, content.length);
            ascii("\nendstream\nendobj\n");
        }
        int xref = out.size();
        int size = offsets.size() + 1;
        ascii("xref\n0 " + size + "\n0000000000 65535 f \n");
        for (int offset : offsets)
            ascii(String.format("%010d 00000 n \n", offset));
        ascii("trailer\n<< /Size " + size + " /Root 1 0 R >>\nstartxref\n" + xref + "\n%%EOF\n");
        return out.toByteArray();
    }

    private void object(int id, String body) {
        offsets.add(out.size());
        ascii(id + " 0 obj\n" + body + "\nendobj\n");
    }

    private static byte[] content(List<String> lines) {
        ByteArrayOutputStream c = new ByteArrayOutputStream();
        StringBuilder s = new StringBuilder("BT\n/F1 16 Tf\n72 740 Td\n18 TL\n");
        for (int i = 0; i < lines.size(); ++i) {
            if (i == 1)
                s.append("/F1 10 Tf\n14 TL\n");
            s.append(i == 0 ? "" : "T*\n");
            s.append('(');
            appendEscaped(s, lines.get(i));
            s.append(") Tj\n");
        }
        s.append("ET\n");
        // Every character is one byte of the font's encoding.
        for (int i = 0; i < s.length(); ++i)
            c.write(s.charAt(i) & 0xff);
        return c.toByteArray();
    }

    // A PDF string literal in WinAnsi: Latin-1 letters as octal escapes, others as "?".
    private static void appendEscaped(StringBuilder s, String text) {
        for (int i = 0; i < text.length(); ++i) {
            char ch = text.charAt(i);
            if (ch == '(' || ch == ')' || ch == '\\')
                s.append('\\').append(ch);
            else if (ch >= 32 && ch < 127)
                s.append(ch);
            else if (ch >= 160 && ch < 256)
                s.append('\\').append(String.format("%03o", (int) ch));
            else
                s.append('?');
        }
    }

    private void ascii(String text) {
        for (int i = 0; i < text.length(); ++i)
            out.write(text.charAt(i) & 0xff);
    }
}

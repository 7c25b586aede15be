package a.b;

import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStreamWriter;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.List;

/**
 * Our stand-in for the outside report maker: the same class, methods and results, driven the
 * same way through JNI. It reads the header of the saved return file and writes a small PDF
 * whose pages name what it was given: a page for the return, one for the client letter and
 * one for the invoice when the flags ask for them.
 *
 * The methods named m_* are renamed after compiling (see ClassRenamer): m_do to "do",
 * m_if_* to "if", m_for_* to "for", m_int to "int", m_new to "new" and m_a_* to "a".
 *
 * System properties, read at every call so that a running VM can be steered:
 *   paperwing.trace  a file that receives one line per call
 *   paperwing.read   a number the read answers instead of its own result, "throw" to throw
 *                    at every read, or "throw-once" to throw at the first read only
 */
public class g6 {
    static final int FLAG_CLIENT_LETTER = 36; // bits 4 and 32 together
    static final int FLAG_INVOICE = 8;
    static final int FLAG_FULL_SIN = 16;
    static final int FILE_YEAR = 2025;

    private static boolean thrownOnce;

    private String pdfFolder = "";
    private String xmlFolder = "";
    private String outputFolder = "";
    private String returnFile = "";
    private String pdfPath;
    private int flags;
    private int mode;
    private boolean header = true;
    private boolean begun;
    private int readResult = -1;

    public g6() {
        trace("<init>");
    }

    public void m_do(String folder) {
        pdfFolder = folder;
        trace("do " + folder);
    }

    public void m_if_str(String folder) {
        xmlFolder = folder;
        trace("if " + folder);
    }

    public void m_a_folder(String folder) {
        outputFolder = folder;
        trace("a " + folder);
    }

    public String m_a_path() {
        trace("a() " + (pdfPath == null ? "" : pdfPath));
        return pdfPath;
    }

    public void m_if_int(int value) {
        flags = value;
        trace("if(I) " + value);
    }

    public void m_if_void() {
        begun = true;
        trace("if()");
    }

    public void m_int() {
        trace("int()");
    }

    public void m_new() {
        header = false;
        trace("new()");
    }

    public void m_for_void() {
        trace("for()");
    }

    public void m_a_mode(int value) {
        mode = value;
        trace("a(I) " + value);
    }

    /** Reads the return file's header: 0, or non-zero for a file this maker cannot read. */
    public int m_for_str(String file) {
        returnFile = file;
        String wanted = System.getProperty("paperwing.read", "");
        if (wanted.equals("throw") || (wanted.equals("throw-once") && !thrownOnce)) {
            thrownOnce = true;
            trace("for " + file + " -> throws");
            throw new IllegalStateException("paperwing stand-in: read refused on request");
        }
        int result = readHeader(file);
        if (!wanted.isEmpty() && !wanted.startsWith("throw")) {
            try {
                result = Integer.parseInt(wanted);
            } catch (NumberFormatException e) {
                // not a number: the maker's own result stands
            }
        }
        readResult = result;
        trace("for " + file + " -> " + result);
        return result;
    }

    /** Writes the PDF: 0, or 1 when it cannot be written. */
    public int m_a_write(int person, int category, int instance) {
        String base = Paths.get(returnFile).getFileName() == null ? "return"
                                                                   : Paths.get(returnFile).getFileName().toString();
        int dot = base.lastIndexOf('.');
        if (dot > 0)
            base = base.substring(0, dot);
        if (person == 1)
            base = base + "_spouse";
        Path target = Paths.get(outputFolder, base + ".pdf");
        Path part = Paths.get(outputFolder, base + ".pdf.part");
        try {
            byte[] pdf = buildPdf(person, category, instance);
            Files.write(part, pdf);
            Files.move(part, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException | RuntimeException e) {
            try {
                Files.deleteIfExists(part);
            } catch (IOException ignored) {
                // nothing more to tidy
            }
            trace("a(III) " + person + " " + category + " " + instance + " -> 1 " + e);
            return 1;
        }
        pdfPath = target.toString();
        trace("a(III) " + person + " " + category + " " + instance + " -> 0 " + pdfPath);
        return 0;
    }

    // --- the file header -------------------------------------------------------------------

    private static int readHeader(String file) {
        byte[] head = new byte[8];
        try (InputStream in = new FileInputStream(file)) {
            int got = 0;
            while (got < head.length) {
                int n = in.read(head, got, head.length - got);
                if (n < 0)
                    return 2;
                got += n;
            }
        } catch (IOException e) {
            return 2;
        }
        int version = littleEndian(head, 0);
        int year = littleEndian(head, 4);
        return (version >>> 16) == 1 && year == FILE_YEAR ? 0 : 1;
    }

    private static int littleEndian(byte[] b, int at) {
        return (b[at] & 0xff) | (b[at + 1] & 0xff) << 8 | (b[at + 2] & 0xff) << 16 | (b[at + 3] & 0xff) << 24;
    }

    // --- the PDF ---------------------------------------------------------------------------

    private byte[] buildPdf(int person, int category, int instance) {
        List<String> given = new ArrayList<>();
        given.add("Return file: " + returnFile);
        given.add("Read result: " + readResult);
        given.add("Person: " + person);
        given.add("Mode: " + mode);
        given.add("Category: " + category);
        given.add("Form instance: " + instance);
        given.add("Flags: " + flags);
        given.add("S.I.N.: " + ((flags & FLAG_FULL_SIN) != 0 ? "full" : "masked"));
        given.add("Print header: " + (header ? "yes" : "no"));
        given.add("Prepared: " + (begun ? "yes" : "no"));
        given.add("PDF folder: " + pdfFolder);
        given.add("XML folder: " + xmlFolder);
        given.add("Output folder: " + outputFolder);

        List<List<String>> pages = new ArrayList<>();
        pages.add(page(mode == 1 ? "Condensed barcode return" : "Return", given));
        if ((flags & FLAG_CLIENT_LETTER) == FLAG_CLIENT_LETTER)
            pages.add(page("Client letter", given));
        if ((flags & FLAG_INVOICE) != 0)
            pages.add(page("Invoice", given));
        return new PdfWriter().write(pages);
    }

    private static List<String> page(String title, List<String> lines) {
        List<String> page = new ArrayList<>();
        page.add(title);
        page.addAll(lines);
        return page;
    }

    // --- the trace -------------------------------------------------------------------------

    private static void trace(String line) {
        String file = System.getProperty("paperwing.trace", "");
        if (file.isEmpty())
            return;
        try (Writer w = new OutputStreamWriter(new FileOutputStream(file, true), StandardCharsets.UTF_8)) {
            w.write(line);
            w.write('\n');
        } catch (IOException e) {
            // a trace that cannot be written changes nothing for the report
        }
    }
}

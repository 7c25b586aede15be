import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.HashMap;
import java.util.Map;

// Renames constant-pool texts of one class file: ClassRenamer IN OUT OLD=NEW ...
//
// The report maker's interface uses method names that are Java keywords ("do", "if", "for",
// "int", "new"). Such methods are legal in class files but cannot be written in Java source,
// so the stand-in is compiled with ordinary names and renamed here. Every reference to a name
// goes through its one CONSTANT_Utf8 entry, so replacing that entry renames the declaration
// and every use at once; everything else is copied byte for byte.
public final class ClassRenamer {
    private ClassRenamer() {}

    public static void main(String[] args) throws IOException {
        if (args.length < 2) {
            System.err.println("usage: ClassRenamer IN.class OUT.class OLD=NEW ...");
            System.exit(2);
        }
        Map<String, String> renames = new HashMap<>();
        for (int i = 2; i < args.length; ++i) {
            int eq = args[i].indexOf('=');
            if (eq <= 0) {
                System.err.println("ClassRenamer: not OLD=NEW: " + args[i]);
                System.exit(2);
            }
            renames.put(args[i].substring(0, eq), args[i].substring(eq + 1));
        }

        ByteArrayOutputStream buffer = new ByteArrayOutputStream();
        Map<String, Boolean> used = new HashMap<>();
        try (DataInputStream in = new DataInputStream(new FileInputStream(args[0]));
             DataOutputStream out = new DataOutputStream(buffer)) {
            int magic = in.readInt();
            if (magic != 0xCAFEBABE) {
                System.err.println("ClassRenamer: not a class file: " + args[0]);
                System.exit(1);
            }
            out.writeInt(magic);
            out.writeShort(in.readUnsignedShort()); // minor version
            out.writeShort(in.readUnsignedShort()); // major version
            int count = in.readUnsignedShort();
            out.writeShort(count);
            for (int index = 1; index < count; ++index) {
                int tag = in.readUnsignedByte();
                out.writeByte(tag);
                switch (tag) {
                case 1: { // Utf8
                    String text = in.readUTF();
                    String renamed = renames.get(text);
                    if (renamed != null)
                        used.put(text, Boolean.TRUE);
                    out.writeUTF(renamed != null ? renamed : text);
                    break;
                }
                case 3: case 4: // Integer, Float
                    out.writeInt(in.readInt());
                    break;
                case 5: case 6: // Long, Double take two slots
                    out.writeLong(in.readLong());
                    ++index;
                    break;
                case 7: case 8: case 16: case 19: case 20: // Class, String, MethodType, Module, Package
                    out.writeShort(in.readUnsignedShort());
                    break;
                case 9: case 10: case 11: case 12: case 17: case 18: // refs, NameAndType, Dynamic, InvokeDynamic
                    out.writeShort(in.readUnsignedShort());
                    out.writeShort(in.readUnsignedShort());
                    break;
                case 15: // MethodHandle
                    out.writeByte(in.readUnsignedByte());
                    out.writeShort(in.readUnsignedShort());
                    break;
                default:
                    System.err.println("ClassRenamer: unknown constant tag " + tag + " in " + args[0]);
                    System.exit(1);
                }
            }
            in.transferTo(out);
        }
        // A name that is not in the pool means the map and the source disagree.
        for (String name : renames.keySet()) {
            if (!used.containsKey(name)) {
                System.err.println("ClassRenamer: " + name + " does not occur in " + args[0]);
                System.exit(1);
            }
        }
        try (FileOutputStream file = new FileOutputStream(args[1])) {
            buffer.writeTo(file);
        }
    }
}

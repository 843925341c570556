package check;

/** An off-screen OpenGL ES 2 context, in place of the one a device's view would give. */
final class Surface {
    /** Destroys any earlier context and makes a new one current. */
    static native void create(int width, int height);

    /** RGBA bytes, from the bottom row up. */
    static native byte[] pixels(int width, int height);
}

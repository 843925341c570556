package check;

import static org.gfxcore.lib.GfxcoreRenderer.*;

import com.zephyrlane.gfxcore.jni.AndroidJNI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.function.BooleanSupplier;

/** Plays the game through the library. Arguments: scenario, library, surface library, assets, writable folder. */
public final class Host {
    private static final int WIDTH = 576;
    private static final int HEIGHT = 384;
    private static final long PATIENCE_MS = 90_000;

    // In the game's 1024 by 768 units, from the bottom left.
    private static final int[] PLAY_BUTTON = {598, 204};
    private static final int[] SHARE_BUTTON = {263, 689};
    private static final int[] FIRST_LEVEL = {837, 430};

    private static Path writable;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        System.load(arguments[2]);
        writable = Path.of(arguments[4]);
        Calls.expectOnThisThread();

        nativeRender(); // too early, and so ignored
        nativeTouchDown(0, 1, 1);
        Surface.create(WIDTH, HEIGHT);
        nativeSetFolders(arguments[3], arguments[4]);
        nativeInit(WIDTH, HEIGHT);
        switch (arguments[0]) {
            case "launch" -> System.out.println(Calls.heard);
            case "play" -> play();
            case "notices" -> notices();
            case "newContext" -> newContext();
            case "lacking" -> lacking();
            default -> throw new IllegalArgumentException(arguments[0]);
        }
    }

    private static void play() throws Exception {
        awaitCall("mainScreenTrue()", () -> {});
        awaitCall("showMore()", () -> {});
        awaitCall("getInstance()", () -> nativeBackKey());
        awaitCall("SaveImageAndroidJNI(Image_Save.png)", () -> tap(SHARE_BUTTON));
        require(Files.size(writable.resolve("Image_Save.png")) > 10_000, "the shared picture is saved");

        Calls.heard.clear();
        awaitCall("hideMore()", () -> tap(PLAY_BUTTON));
        awaitCall("showInterstitialAd()", () -> {}); // the map
        Calls.heard.clear();
        awaitCall("mainScreenFalse()", () -> tap(FIRST_LEVEL)); // the first phase
        Calls.heard.clear();
        awaitCall("showMore()", () -> nativeBackKey()); // the map again
    }

    private static void notices() throws Exception {
        await("the title is drawn", () -> blackShare() < 0.05, () -> {});
        Calls.heard.clear();
        onAnotherThread(() -> {
            AndroidJNI.isAdColonyAdAvailable();
            AndroidJNI.AdColonyVideoShown();
            AndroidJNI.saveShareCallback();
        });
        awaitCall("showMessageBox(AdColony Video Compelte, AdColony Video Compelte)", () -> {});
        List<String> boxes = Calls.heard.stream().filter(call -> call.startsWith("showMessageBox")).toList();
        require(boxes.size() == 2 && boxes.get(0).endsWith("(AdColony ad Available, AdColony ad Available)"),
                "each notice shows its box, in order");

        awaitCall("mainScreenTrue()", () -> {});
        onAnotherThread(() -> {
            AndroidJNI.ScaleMyView("49");
            AndroidJNI.ScaleMyView(null);
            AndroidJNI.ScaleMyView("99999999999");
        });
        await("the banner squeezes the picture", () -> blackShare() > 0.15, () -> {});
        onAnotherThread(() -> AndroidJNI.ScaleMyView("99"));
        await("the picture is whole again", () -> blackShare() < 0.05, () -> {});
    }

    private static void newContext() throws Exception {
        awaitCall("mainScreenTrue()", () -> {});
        nativePause(); // so that the picture holds still
        nativeRender();
        byte[] before = Surface.pixels(WIDTH, HEIGHT);
        require(colourCount(before) > 200, "the title is drawn");
        Calls.heard.clear();

        Surface.create(WIDTH, HEIGHT);
        nativeInit(WIDTH, HEIGHT);
        nativeRender();
        require(Arrays.equals(before, Surface.pixels(WIDTH, HEIGHT)), "the same picture comes back");
        require(Calls.heard.isEmpty(), "the game is not launched again");

        nativeResume();
        await("the game moves again", () -> !Arrays.equals(before, Surface.pixels(WIDTH, HEIGHT)), () -> {});
    }

    private static void lacking() throws Exception {
        awaitCall("mainScreenTrue()", () -> {}); // an exception left pending would be thrown here
        AndroidJNI.isAdColonyAdAvailable();
        nativeRender();
        require(Calls.heard.equals(List.of("mainScreenTrue()")), "only what the host has is called");
        require(colourCount(Surface.pixels(WIDTH, HEIGHT)) > 200, "the title is drawn");
    }

    private static void tap(int[] point) {
        float x = point[0] / 1024f * WIDTH;
        float y = (1 - point[1] / 768f) * HEIGHT;
        nativeTouchDown(0, x, y);
        nativeTouchMove(0, x + 1, y);
        nativeTouchUp(0, x + 1, y);
    }

    private static void awaitCall(String call, Runnable nudge) throws Exception {
        await("the host hears " + call, () -> Calls.heard.contains(call), nudge);
    }

    /** Runs frames until the condition holds. Time is real, so input is repeated until the game is ready for it. */
    private static void await(String what, BooleanSupplier condition, Runnable nudge) throws Exception {
        long deadline = System.currentTimeMillis() + PATIENCE_MS;
        for (int frame = 0; !condition.getAsBoolean(); frame++) {
            require(System.currentTimeMillis() < deadline, what);
            if (frame % 5 == 0) {
                nudge.run();
            }
            nativeRender();
            Thread.sleep(40);
        }
    }

    private static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        while (thread.isAlive()) {
            nativeRender();
        }
        thread.join();
    }

    private static double blackShare() {
        byte[] pixels = Surface.pixels(WIDTH, HEIGHT);
        int black = 0;
        for (int at = 0; at < pixels.length; at += 4) {
            black += (pixels[at] | pixels[at + 1] | pixels[at + 2]) == 0 ? 1 : 0;
        }
        return black / (double) (WIDTH * HEIGHT);
    }

    private static int colourCount(byte[] pixels) {
        var colours = new HashSet<List<Byte>>();
        for (int at = 0; at < pixels.length; at += 4) {
            colours.add(List.of(pixels[at], pixels[at + 1], pixels[at + 2]));
        }
        return colours.size();
    }

    private static void require(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError("expected that " + what + "; heard " + Calls.heard);
        }
    }
}

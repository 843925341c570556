package check;

import java.util.ArrayList;
import java.util.List;

/** The calls that the game has made, each as "method(arguments)". */
public final class Calls {
    static final List<String> heard = new ArrayList<>();
    private static Thread engineThread;

    static void expectOnThisThread() {
        engineThread = Thread.currentThread();
    }

    public static void hear(String method, String... arguments) {
        if (Thread.currentThread() != engineThread) {
            System.out.println("FAILED: " + method + " was called off the engine's thread");
            Runtime.getRuntime().halt(1); // the library would swallow an exception
        }
        heard.add(method + "(" + String.join(", ", arguments) + ")");
    }
}

package org.zefaro;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Function;

/** Members of every sort, for the tests of the interop itself. */
public final class Probe {
  public static final Probe shared = new Probe("shared");
  private static final List<WeakReference<Object>> WATCHED = new ArrayList<>();

  public final String name;

  public Probe(String name) { this.name = name; }

  public String greet(Probe other) { return name + " greets " + other.name; }

  public static String kind(int value) { return "int " + value; }
  public static String kind(long value) { return "long " + value; }
  public static String kind(float value) { return "float " + value; }
  public static String kind(double value) { return "double " + value; }

  public static int codePoints(String text) { return text.codePointCount(0, text.length()); }
  public static String echo(String text) { return text; }
  public static String nothing() { return null; }
  public static int fail() { throw new IllegalStateException("坏了"); }

  public static void runOnAThread(Runnable runnable) throws InterruptedException {
    Thread thread = new Thread(runnable);
    thread.start();
    thread.join();
  }

  public static Object apply(Function<Object, Object> function) { return function.apply(shared); }

  /** Watches the argument, and a new object that it gives back. */
  public static Object watch(Object argument) {
    Object result = new Object();
    WATCHED.add(new WeakReference<>(argument));
    WATCHED.add(new WeakReference<>(result));
    return result;
  }

  /** How many of the watched objects something still holds. */
  public static int survivors() {
    System.gc();
    WATCHED.removeIf(watched -> watched.get() == null);
    return WATCHED.size();
  }
}

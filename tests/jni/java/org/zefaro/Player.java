package org.zefaro;

/** Hosts the game, as far as the bridges can tell. */
public final class Player {
  public static final Activity currentActivity = new Activity();

  public static final class Activity {
    /** Runs it on a thread of Java's own, and waits for it. */
    public void runOnUiThread(Runnable action) throws InterruptedException {
      Recorder.record("runOnUiThread");
      Thread thread = new Thread(action);
      thread.start();
      thread.join();
    }
  }
}

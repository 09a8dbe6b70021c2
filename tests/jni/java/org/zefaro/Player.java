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

    public PackageManager getPackageManager() { return new PackageManager(); }

    public void startActivity(Intent intent) { Recorder.record("startActivity", intent.packageName); }
  }

  public static final class PackageManager {
    /** Knows the package "installed" alone, and throws for "broken". */
    public Intent getLaunchIntentForPackage(String packageName) {
      if (packageName.equals("broken")) throw new IllegalStateException(packageName);
      return packageName.equals("installed") ? new Intent(packageName) : null;
    }
  }

  public static final class Intent {
    final String packageName;

    Intent(String packageName) { this.packageName = packageName; }
  }
}

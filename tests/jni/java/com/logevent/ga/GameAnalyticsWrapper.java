package com.logevent.ga;

import static org.zefaro.Recorder.record;

public final class GameAnalyticsWrapper {
  public static void levelStart(String level) { record("analytics.levelStart", level); }
  public static void levelFail(String level) { record("analytics.levelFail", level); }
  public static void levelComplete(String level) { record("analytics.levelComplete", level); }
  public static void customerEvent(String key) { record("analytics.customerEvent", key); }
  public static void customerEvent(String key, int value) { record("analytics.customerEvent", key, value); }
  public static void customerEvent(String key, String pams) { record("analytics.customerEvent", key, pams); }
  public static void setPlayerLevel(int level) { record("analytics.setPlayerLevel", level); }

  public static void highestLevel(int level) { record("analytics.highestLevel", level); }
  public static void highestScore(float score) { record("analytics.highestScore", score); }
  public static void levelStart(int level) { record("analytics.levelStart", level); }
  public static void levelFail(int level, float score) { record("analytics.levelFail", level, score); }
  public static void levelComplete(int level, float score) { record("analytics.levelComplete", level, score); }
}

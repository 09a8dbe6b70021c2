package com.mediation;

import static org.zefaro.Recorder.record;

import com.qor.VideoListener;
import org.zefaro.Recorder;

public final class QorMediation {
  public static void setRewardedVideoListener(int pid, VideoListener listener) { record("setRewardedVideoListener", pid, listener); }
  public static void init(int pid, int kind) { record("init", pid, kind); }
  public static void loadRewardedVideo(int pid) { record("loadRewardedVideo", pid); }
  public static boolean isRewardedVideoAvailable(int pid) { record("isRewardedVideoAvailable", pid); return true; }

  /** Also calls every method of the listener once. */
  public static void showRewardedVideo(int pid) {
    record("showRewardedVideo", pid);
    VideoListener listener = Recorder.of(VideoListener.class);
    listener.onPlayable();
    listener.onStart();
    listener.onClick();
    listener.onCompleted();
    listener.onEnd(new VideoListener.AdResult());
    listener.onClose();
    listener.onError(new VideoListener.AdError());
  }
}

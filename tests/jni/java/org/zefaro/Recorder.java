package org.zefaro;

import com.rumo.*;
import com.rumo.listeners.*;
import java.lang.reflect.Proxy;
import java.util.HashMap;
import java.util.Map;
import java.util.StringJoiner;

/** Keeps the calls that the recording classes saw, and the listeners that they were given. */
public final class Recorder {
  private static final StringBuilder CALLS = new StringBuilder();
  private static final Map<Class<?>, Object> LISTENERS = new HashMap<>();

  public static void record(String method, Object... arguments) {
    StringJoiner call = new StringJoiner(", ", method + "(", ")");
    for (Object argument : arguments) {
      if (Proxy.isProxyClass(argument.getClass())) {
        Class<?> type = argument.getClass().getInterfaces()[0];
        LISTENERS.put(type, argument);
        call.add(type.getSimpleName());
      } else {
        call.add(argument.toString());
      }
    }
    CALLS.append(CALLS.length() == 0 ? "" : " ").append(call);
  }

  /** The calls since last asked, divided by blanks. */
  public static String take() {
    String calls = CALLS.toString();
    CALLS.setLength(0);
    return calls;
  }

  /** Calls every method of every listener once, on a thread of Java's own, and waits for it. */
  public static void callEveryListener() throws InterruptedException {
    Thread thread = new Thread(() -> {
      of(IMoneyChangedListener.class).onMoneyChanged(1.5, 20.25, true);
      of(IMoneyChangedListener.class).onNoMoneyClose();
      of(IVideoAdListener.class).onSuccess();
      of(IVideoAdListener.class).onError(null);
      of(IVideoAdListener.class).onStart();
      of(IVideoAdListener.class).onClose("30");
      of(ILoginCallBack.class).onSuccess("url", "小明🍎", 1, 2);
      of(ILoginCallBack.class).onFail("no");
      of(ILoginCallBack.class).onExit();
      of(ILoginCallBack.class).onReLogin("again");
      of(ICoinsChangeListener.class).onCoinsChange("coins");
      of(QuestionsCallbackListener.class).onCallback(3, "questions");
      of(IRedPacketChangeListener.class).onRedPacketChange("red");
      of(UserUpgradeListener.class).onUpgrade(4);
      of(SignTasksListener4Vexo.class).onCallback(5, 6, 7, false, "tasks");
      of(IOneStrParamListener.class).onCallback("ranking");
      of(NoParamCallback.class).onCallback(8);
      of(ITaskCallBack4Vexo.class).onTaskCallBack(true, "items");
      of(IWxtxCallBack.class).onSuccess(3000, 30);
      of(IWxtxCallBack.class).onFail("refused");
      of(ITxRecordCallBack4Vexo.class).onCallBack("records");
      of(DoSignListener.class).onResult(true);
      of(WithdrawItemsListener4Vexo.class).onCallback("goals");
    });
    thread.start();
    thread.join();
  }

  public static <T> T of(Class<T> type) {
    return type.cast(LISTENERS.get(type));
  }
}

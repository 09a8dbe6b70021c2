package com.rumo;

public interface ILoginCallBack {
  void onSuccess(String url, String name, int coins, int number);
  void onFail(String errMsg);
  void onExit();
  void onReLogin(String errMsg);
}

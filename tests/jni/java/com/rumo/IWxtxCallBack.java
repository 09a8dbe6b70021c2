package com.rumo;

public interface IWxtxCallBack {
  void onSuccess(long number, long amount);
  void onFail(String msg);
}
